// The descriptors of the open datagram inputs, for the backends' waits.
#pragma once
#include <vector>

const std::vector<int>& OpenDatagramDescriptors();
// Whether one of `fds` can be read now (a poll that does not wait).
bool AnyDescriptorReadable(const std::vector<int>& fds);

// LINKAARI sources go here.

// The PC the two programs were written for: an 80 x 25 colour text screen,
// a graphics adapter, keyboard, clock, parallel ports and a printer. The
// program code calls only these plain functions; a backend chosen at start
// (SDL window, terminal, or headless for tests) shows the screen and
// delivers the keys. All texts are CP437 bytes.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// ---------------------------------------------------------------- start/end

// Chooses and starts the backend from the environment (PC_DISPLAY, PC_KEYS,
// PC_DUMP_DIR, PC_CLOCK, PC_ADAPTER, PC_LPT1, PC_LPT2, PC_PRINTER). Call
// once at the top of main(). Sets 80 x 25 text mode, colour 7, cleared.
void StartPc(const char* programName);
// Ends the program with `exitCode`: closes graphics, restores the terminal,
// lets the headless backend write its `final` dump. Never returns.
[[noreturn]] void ExitProgram(int exitCode);
// Ends the program after SIGINT, SIGTERM or SIGHUP (see end_signals.h),
// with 128 + the signal's number: the screen is given back at once and
// nothing is left on it, then the listing collected for the printer is
// sent, or kept in its file, which is named on standard error.
[[noreturn]] void EndProgramOnSignal(int signalNumber);
// The program's last acts, before its screen closes (PALLOKE parks the
// antenna); the text the action returns (UTF-8 lines) goes to standard
// error once the screen is gone. ExitProgram and an end on a signal call
// it, once.
void SetProgramEndAction(std::string (*action)());

// -------------------------------------------------------------- text screen

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

void TextMode();                  // 80 x 25 colour text, screen cleared
void ClrScr();                    // blanks in the current colour, cursor to (1, 1)
void ClrEol();                    // blanks from the cursor to column 80; cursor stays
void GotoXY(int column, int row); // 1-based; out-of-range values are ignored
int WhereX();
int WhereY();
// The sixteen PC colours, as text colours and graphics colours alike.
enum PcColor : int {
  kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
  kLightGray = 7, kDarkGray = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
  kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15
};
// Added to a text colour, makes it blink (a PC's attribute bit 7).
constexpr int kBlinkColour = 16;
// Console text colour: 0-15; 16 and above blink (colour - 16 with blink on).
void TextColor(int colour);
int CurrentTextAttribute();

// Console write, in the current text colour; scrolls at the bottom.
// Character 7 sounds the bell, 13 returns, 10 goes down a row, 8 steps back.
void ConWrite(const std::string& text);
void ConWrite(const char* text);
void ConWriteChar(char c, int width = 0);        // right-aligned in width
void ConWriteInt(long value, int width = 0);
void ConWriteReal(double value, int width, int decimals);
void ConWriteLn(const std::string& text = "");   // text, then line end

// The operating system's one-character output: writes at the cursor and
// advances it without setting a colour (the cell keeps its attribute); on
// the graphics screen the character is drawn in its cell.
void DosWriteChar(char c);

// Console read: one line typed by the user, echoed at the cursor in the
// current colour, edited with Backspace, ended by Enter (the cursor then
// goes to the next line). Accepts an optional sign, digits, a decimal point
// or comma, an optional exponent; blanks around and text after the number
// are ignored; an empty line reads as 0. Text without a number, or a number
// too large for the result, is refused with the bell and typed again.
int ReadInteger();                // 16-bit signed field: -32768..32767; decimals cut
// As ReadInteger, but Enter on an empty line takes `emptyLineValue`,
// written on the line as if typed.
int ReadIntegerOr(int emptyLineValue);
double ReadReal();                // a real of the data files' range
// The typed line itself (CP437), for reads that are not numbers.
std::string ReadLine(int maxLength = 127);
// A typed line that `accepts` takes: Enter on a blank line takes
// `emptyLineText`, written as if typed; a refused line rings the bell and is
// wiped, to be typed again.
std::string ReadLineAccepted(const std::string& emptyLineText, const std::function<bool(const std::string&)>& accepts,
                             int maxLength = 127);
// Parses a typed line by the rules above; false when the number does not
// fit in [minValue, maxValue]. Exposed for tests and fuzzing.
bool ParseNumberLine(const std::string& line, double minValue, double maxValue, double& value);

// The cells of rows firstRow..lastRow written since the graphics screen
// opened, drawn into it again in their colours, where a picture has been
// drawn anew under them.
void RedrawTextIntoGraphics(int firstRow, int lastRow);
// Cell access for tests and backends.
uint8_t ScreenChar(int column, int row);        // 1-based
uint8_t ScreenAttribute(int column, int row);   // 1-based
std::string ScreenRowText(int row);             // 80 CP437 bytes

// ----------------------------------------------------------------- keyboard

// Waits for a key and returns its code; a function or cursor key returns 0
// and its scan code at the next call. Waiting never spins the CPU.
int ReadKey();
// Whether a key is waiting; a poll that finds none waits for one until the
// next tenth of a second of the clock (on the headless backend it advances
// the virtual clock 10 ms).
bool KeyPressed();
// A key that does its job wherever the program waits for a key while it is
// set (the map's switch): ReadKey and KeyPressed take it (that character
// exactly: a capital is not its small letter), run `action` and go on as
// if it had not been typed. 0 clears it.
void SetHotKey(char key, void (*action)());
// While on, F4 ends the program wherever it reads a key (ReadKey,
// KeyPressed) as ExitProgram(0) does: the end action runs and a listing is
// sent or kept. A screen where F4 has a meaning of its own (the map
// cursor) turns it off meanwhile. Gives whether it was on.
bool SetEndKey(bool on);
// Mouse clicks on the graphics screen of the window, while they are asked
// for (the map cursor): each arrives as a key, 0 and kScanMouseClick
// (kScanMouseDoubleClick for the second click of a double-click), and
// TakeMouseClick then gives the screen pixel it hit.
constexpr int kScanMouseClick = 0xF0, kScanMouseDoubleClick = 0xF1;
void AcceptMouseClicks(bool accept);
// The pixel of the oldest click not yet taken; false when there is none.
bool TakeMouseClick(int& x, int& y);
// Lets `milliseconds` pass like Delay, watching for Esc: true as soon as
// Esc is typed (that key is taken). Other keys typed meanwhile stay
// waiting, in order, for the reads after it.
bool DelayUnlessEscape(int milliseconds);
// Key codes as ReadKey gives them.
constexpr int kKeyExtended = 0, kKeyBell = 7, kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13,
              kKeyEsc = 27;
// Scan codes after a 0.
constexpr int kScanF1 = 59, kScanF2 = 60, kScanF3 = 61, kScanF4 = 62, kScanF5 = 63,
              kScanF6 = 64, kScanF7 = 65, kScanF8 = 66, kScanF9 = 67, kScanF10 = 68,
              kScanUp = 72, kScanLeft = 75, kScanRight = 77, kScanDown = 80;
constexpr int kScanShiftTab = 15, kScanHome = 71, kScanPageUp = 73, kScanEnd = 79, kScanPageDown = 81,
              kScanInsert = 82, kScanDelete = 83;

// ------------------------------------------------------------ time and bell

void Delay(int milliseconds);     // real wait, or virtual time on headless
void Bell();                      // character 7
// The PC clock (local time as the user keeps it).
void GetDate(int& year, int& month, int& day, int& dayOfWeek);
void GetTime(int& hour, int& minute, int& second, int& hundredths);
// Milliseconds since start on the platform clock (virtual on headless).
uint64_t ClockMs();
// The machine's time-zone offset (local time minus UTC) in minutes at the
// PC clock's present time, as the system's time zone (TZ) gives it.
int ClockUtcOffsetMinutes();

// ----------------------------------------------------------------- graphics

constexpr int kDriverCga = 1, kDriverEga = 3, kDriverVga = 9, kDriverNone = -2;
// Driver 9/3/1 for the adapter of the backend, anything else for none.
void DetectGraph(int& driver, int& mode);
// Opens the graphics screen cleared to the background colour. Returns false
// when it cannot be opened (no window can be made).
bool InitGraph(int& driver, int& mode, const char* path);
void CloseGraph();
bool GraphicsOpen();
int GetMaxX();
int GetMaxY();
void SetColor(int colour);
void SetBkColor(int colour);
int GetBkColor();
void Line(int x1, int y1, int x2, int y2);   // both end points; outside dropped
void PutPixel(int x, int y, int colour);     // outside ignored
int GetPixel(int x, int y);                  // last number written; 0 outside
void OutTextXY(int x, int y, const std::string& text);  // 8x8 font, current colour
// Pixel rows of one character cell: 16 VGA, 14 EGA, 8 CGA.
int CellHeight();

// What a pixel is part of, beyond its colour. A terminal drawing the screen
// in character cells cannot show a 2-pixel line or dot as it is: it gives
// the pixels of a mark their own colour and pieces. The window, the dumps
// and the terminal's pixel pictures show colours only.
enum class MarkKind {
  kPath = 1,  // the great-circle path
  kTarget,    // the target X
  kStation,   // the station cross
  kSun,       // the sub-solar X
  kDayNight,  // the day-night line
  kCursor,    // the map cursor's X
  kFrame,     // the map's frame and axes
};
// Pixels written from now on until EndMark() become part of a mark of
// `kind` (`drawn`) or stop being part of it (the mark erased by the same
// strokes that drew it). A pixel written outside a mark is plain again.
void BeginMark(MarkKind kind, bool drawn);
void EndMark();
// BeginMark for the lifetime of the object.
class MarkScope {
 public:
  MarkScope(MarkKind kind, bool drawn) { BeginMark(kind, drawn); }
  ~MarkScope() { EndMark(); }
  MarkScope(const MarkScope&) = delete;
  MarkScope& operator=(const MarkScope&) = delete;
};

// ----------------------------------------------------------- parallel ports

constexpr uint16_t kLpt1Base = 888, kLpt2Base = 632;
// The three registers of each port, as offsets from its base address. An
// absent port reads as all lines idle (0xFF status is not assumed: it reads
// as the device reports; see parallel_port.h).
constexpr int kPortData = 0;     // written by the program
constexpr int kPortStatus = 1;   // read
constexpr int kPortControl = 2;  // read and written; the program keeps the bits it does not own
constexpr int kPortRegisterCount = 3;
uint8_t PortRead(uint16_t address);
void PortWrite(uint16_t address, uint8_t value);
// A message from the port backend that the user should see (device cannot
// be opened, daemon unreachable); empty when all is well.
std::string PortMessage(int lptNumber);
// Ends the program with code 2 when the lpt1 or lpt2 setting names no
// device (its form; a device that is missing is told when it is used).
void CheckPortSettings();

// ------------------------------------------------------------------ printer

// The line printer behind LPT1, chosen by PC_PRINTER: "lp" or "lp:QUEUE"
// (CUPS: the lines of a listing are collected and sent, in UTF-8, as one
// job by PrinterFinish), "file:PATH" (each line appended in UTF-8) or
// "none". When the printer fails, the lines are kept in a file named in
// PrinterMessage() (under $XDG_STATE_HOME/PROGRAM or ~/.local/state/PROGRAM)
// and the program goes on.

// One text line (CP437, without line end) to LPT1. Returns false when the
// line did not reach the printer; PrinterMessage() then says what happened
// and where the lines are kept.
bool PrinterWriteLine(const std::string& line);
// Ends the current listing (sends the CUPS job). False when some line of
// it did not reach the printer. ExitProgram calls it too; a second call
// with nothing pending returns true and sends nothing.
bool PrinterFinish();
// What failed and where the lines are kept: CP437, lines separated by '\n',
// each shorter than 80 characters unless a path is long.
std::string PrinterMessage();
// The file that keeps the lines of the last failed listing; empty until one failed.
std::string PrinterKeptPath();
// Called by StartPc: the program's name names the folder of kept lines.
void PrinterStart(const char* programName);
// Takes the lines that could be neither printed nor kept in a file (UTF-8);
// ExitProgram writes them to standard error once the screen is closed.
std::string PrinterUnsavedText();

// -------------------------------------------------------------------- files

// Path of a data file: in the folder named by PALLOKE_DATA when set, else
// in the current folder.
std::string DataFilePath(const char* fileName);
// Opens a data file (see DataFilePath) for reading; nullptr when it is
// missing, cannot be read or is not a regular file (never waits on a FIFO).
// The reason for a file that is there but unreadable is kept for
// TakeDataFileComplaints.
std::FILE* OpenDataFile(const char* fileName);
// Lines ("PROGRAM: PATH: REASON") for files that were there but could not
// be read; ExitProgram writes them to standard error once the screen is closed.
std::string TakeDataFileComplaints();

#pragma once
// CvZintra: the handle of one model database ("base"). One object holds the whole state of one
// base; the class library makes one per base it binds and deletes it after closing.
//
// A base is four files sharing one path: ".GDH" header and object directory, ".GDD" points and
// attributes, ".GDN" name index (seven registers), ".GDI" grid index, reached through six storage
// units (database/Storage.h). The handle names them, creates, opens and closes them, keeps the
// header in memory (written back at every commit), and holds the object and point cursors.
// It also holds the road-geometry clothoid routine, which needs no open base.
//
// Commits: the end of quifig, quclos and QuCommit. Between two commits every byte a base file
// had at the last commit is first saved in the journal "<base>.GDJ" (database/BaseJournal.h);
// opening a base with a journal rolls it back to its last commit. A handle deleted with its base
// open commits nothing: its files are let go as a killed process's are, and the journal stays.
//
// Error word: the first negative code set since it was last cleared stays (qugerr); quterr reads
// and clears it. The storage wrappers set it from the layer's status: every failure of a file
// call, and the record wrappers' failures of the file itself (not the outcomes of a search: a key
// not found, before the first or after the last record, which their callers turn into their own
// codes).
//
// Coordinates in the road-geometry routines: the first plane coordinate and the second plane
// coordinate of a point (the class library passes X and Y); directions are measured from the first
// axis towards the second, in gon (400 to the full turn); stations and lengths in metres; radii
// signed, a magnitude below 0.0009 meaning an infinite radius (a straight end).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CvBaseJournal;
class CvFileIo;

class CvZintra {
public:
    CvZintra();
    CvZintra(const CvZintra&) = delete;
    CvZintra& operator=(const CvZintra&) = delete;
    virtual ~CvZintra();

    // --- Virtual operations; keep this slot order.
    // Reopens the base last named (0 when none was ever named).
    virtual int VCZOpen(int mode);
    // Opens a base by name on units 20 to 25: 1 success, 0 failure; mode -1 counts as 0. With the
    // same base open in state `mode` it answers 1 at once.
    virtual int VCZOpen(const char* name, int mode);
    // quclos, or quclor in open state 2.
    virtual int Close();
    virtual int IsOpen() const { return m_openState; }
    // Copies the stored base name into `out` (125 bytes) and answers the open state.
    virtual int GetCurrentDBNavn(char* out);
    // Notification and progress hooks: qbapdb answers 1; qbavbr(3) records the directory slots.
    virtual int qbapdb(long* a, long* b, char* text);
    virtual int qbavbr(int what);

    const std::string& GetBaseName() const { return m_baseName; }
    int GetErrorWord() const { return m_errorWord; }
    // The eight file names (".GDH" .. ".ZRG") and their units.
    const std::string& FileName(int i) const { return m_fileNames[static_cast<size_t>(i)]; }
    int Unit(int i) const { return m_units[static_cast<size_t>(i)]; }
    const std::string& ScratchName() const { return m_scratchName; }
    // The journal of the open base (null when closed or switched off).
    const CvBaseJournal* Journal() const { return m_journal.get(); }
    // Without the journal a commit only writes and syncs the files: a crash between two commits
    // may then leave a base that does not open. Only for measuring what the journal costs.
    void UseJournal(bool use) { m_useJournal = use; }
    // An existing base opened while this is set is opened for reading only, as one the system
    // lets this process only read: nothing of it is put right (no journal rolled back, no switch
    // finished; a base that would need that does not open) and nothing is written, not even at
    // the close. For those who only look into a base that is not theirs.
    void SetReadOnly(bool readOnly) { m_readOnlyAsked = readOnly; }

    // --- Error word
    // Sets the error word to `code` unless an error is already set (the first error wins).
    void qugerr(int code);
    // *out := the error word, which is then cleared; 1 when there was an error, else 0.
    int quterr(long* out);
    // 1 when the error word is set (it stays); clears it.
    int quserr() const { return m_errorWord != 0 ? 1 : 0; }
    void qunerr() { m_errorWord = 0; }

    // --- Base file set and life cycle. Each answers the error word's new code (0 success).
    // Defines the base: name (at most 124 characters; blanks stored as "*") and the units of
    // .GDH, .GDD, .GDN, .GDI, the selection scratch file and the compression scratch file.
    int qudnpd(const char* name, int* header, int* data, int* index, int* grid, int* fifth, int* sixth);
    // Opens the four files (existence 1 "OLD", 3 "UNKNOWN", 5 "OLD" shared) and, quopdh, reads
    // the header. A hot journal is rolled back first (not by a shared opener, which refuses).
    int quopdf(int existence);
    int quopdh();
    // Creates the defined base empty (over an existing one: logically empty) and commits.
    int quifig();
    // Writes the header, commits and closes (-1009 without a base or in state 2).
    int quclos();
    // Closes in open state 2 without writing the header.
    int quclor();
    // Ends a series of transfers: header written, the four files synced, the journal deleted.
    int QuCommit();
    // Status switch of the open state: 1 and 2 set it, 11 clears it, 21 reads it; the state.
    int qlukke(int value);
    // Defines on `unit` (open) an indexed file of two one-integer-key registers (-9068).
    int qlintm(int unit);
    // The date stamp of a change, local time: years since 1900 * 10^7 + month * 10^5 + day * 1000
    // + the whole part of (10 * hour + 0.166 * minute).
    static int32_t DateStamp();
    // DateStamp, kept for the second of the system clock it was made in (many heads are stamped
    // in one second).
    int32_t HeadStamp();

    // --- Scratch files (fifth unit: selections; sixth unit: compression)
    int QuInitSC(const char* name);
    int quinfs();
    int quinsc();
    int QuDeleteSC();
    int quslfs();
    int quslsc();
    int quins2();
    // Opens `name` for writing ("UNKNOWN") on `unit`, retrying with its last character "1" to "9";
    // the name taken is written back into `name`. 1 when an attempt succeeded, else 0.
    int QlTestAndOpenFilName(int unit, char* name);

    // --- Object directory (heads of 14 words at .GDH word 498 + 14n)
    // Makes object n current and reads its head (-1041 n <= 0, -1042 beyond, -1043 deleted).
    int qugthp(int n);
    int qugtsh(int n);  // the same without reading and without the deleted test
    int quanhp(int* count) const;
    // Steps the head address: 1 first, 2 next, 3 previous, 4 last; *end = 1 at an end.
    int qublhp(int mode, int* end);
    // Reads the current head; `identifier` gets 24 characters and a NUL (25 bytes).
    int qulahp(int* code1, int* code2, char* identifier, int* kind);
    int qulnob(int code1, int code2, const char* identifier, int kind);
    int qureob(int code1, int code2, const char* identifier, int kind);
    // Deletes the current object (mode 1: its points go to the free-point list).
    int qusobj(int mode);
    // Next / previous object in identifier order (`identifier` 25 bytes, written back); *end -1
    // when there is none.
    int qunxid(char* identifier, int mode, int* end);
    int qufsid(char* identifier, int mode, int* end);
    // Next (second code, head) key after (*code, current head); mode 1 from before the first head.
    int qunxtt(int* code, int mode, int* end);
    // Of the head image: the kind; the status bits (0 clear, 1 stamp the date, 2..7 set bit 1..6,
    // 12..17 clear, 22..27 test: the answer); the date.
    int qltype() const;
    int qlstat(int op);
    int32_t qlsdat() const { return m_headImage[12]; }
    // Lock bit of the current object: 1 set, 2 clear; the head is rewritten.
    int quskff(int mode);
    // Bits n = 1..8 of a byte and 1..32 of a word have the value 1 << (n - 1).
    static int qlrbt1(unsigned char byte, int bit);
    static void qlwbt1(unsigned char* byte, int bit, int value);
    static int qlrbit(int32_t word, int bit);
    static void qlsbit(int32_t* word, int bit, int value);
    static int32_t qlishft(int32_t value, int shift);  // left for shift > 0, logical right for < 0
    // The current head image and its address (0: none).
    const std::array<int32_t, 14>& HeadImage() const { return m_headImage; }
    int32_t HeadAddress() const { return m_head; }

    // --- Points (5 words in .GDD: north, east, height relative to the origin, next, attribute)
    int qulnpk(int mode, double north, double east, double height);
    int qufipk(double* north, double* east, double* height, int* end);
    int qunxpk(double* north, double* east, double* height, int* end);
    int qufspk(double* north, double* east, double* height, int* end);
    int quprpk(double* north, double* east, double* height, int* end);
    int quhnpk(double* north, double* east, double* height);
    // The point after the current one within the current grid entry's run (-3003 when none);
    // *end = 1 at the run's last point.
    int qufpkr(double* north, double* east, double* height, int* end);
    int qurepk(int mode, double north, double east, double height);
    int quwrpk(double north, double east, double height);
    int quspui(double north, double east, double height);
    int qudpui();
    int qumufl(int mode);
    int32_t PointAddress() const { return m_point; }
    // The next free word of .GDD: no chain of the base holds more records than lie below it.
    int32_t DataEnd() const { return m_dataNext; }

    // --- Coordinates
    int quboff(double north, double east, double* relNorth, double* relEast);
    int qugoff(double* north0, double* east0, double* minNorth, double* minEast, double* maxNorth, double* maxEast,
               double* cellSize);
    void qufrtf(double relNorth, double relEast, double* north, double* east) const;
    void qukmix(double relNorth, double relEast);

    // --- Attributes (the value in the attribute buffer, 1025 words)
    int32_t* AttributeBuffer() { return m_attrBuffer.data(); }
    int qlwdyn(int owner, int type);
    int qlrdyn(int owner, int type);
    int qludyn(int owner, int type);
    int qufdyn(int mode, int* state, int* type);
    int qugdyn(int owner, int type, int* found);
    int qusdyn(int owner);
    int quhdyn(int* length, int32_t* value);
    // Words of a value of `type` (-1 variable, 0 outside the table of 361 types).
    static int AttributeLength(int type);

    // --- Objects by identifier. Integer answers are 1 for success and 0 for failure unless told
    // otherwise. A text identifier is taken up to its end and blank-padded to 24 characters; a
    // MemID is 24 raw bytes (zero bytes included). Both share register 3.
    // The first object whose identifier equals `id`: current, head read. 0 when there is none.
    int QuFindAndReadObjectWithID(const char* id);
    // Steps in identifier order (1 first not below id, 2 and 0 next after id and the current head,
    // 3 previous, 4 last not above id); 1 when the identifier reached starts with the first `len`
    // characters of id: then id (25 bytes) receives it and the object is current, head read. A
    // found identifier without the prefix stays current and id is unchanged (answer 0).
    int QuFindNextObjectWithPrefix(int mode, char* id, int len);
    // The same, and the decimal number after the prefix into *number.
    int QuFindNumbInObjectPrefix(int mode, char* id, int len, long* number);
    // Road lines (kind modulo 100 = 9) by identifier: 0 exactly id, 1 first, 2 next, 3 previous,
    // 4 last; id (25 bytes) receives the identifier found.
    int QuFindCLID(int mode, char* id);
    // Positions in MemID order: 0 and 5 the first not below memid, 1 the first of the base, 2 the
    // next not below memid after the current head, 3 the previous not above it before the current
    // head, 4 the last of the base, 6 the last not above memid. On success memid (24 bytes)
    // receives the MemID and its object is current (head not read). A failure leaves the current
    // head at the directory end (modes 0, 1, 2, 5), at 0 (3, 6) or where it was (4).
    int QuFindMemID(int mode, char* memid);
    // The object whose MemID equals all 24 bytes, head read; else the cursor is restored.
    int QuFindAndReadObjectWithMemID(const char* memid);
    // QuFindMemID(mode) on a copy (mode 6 pads it after `len` bytes with 0xFF); 1 when the MemID
    // reached starts with the first `len` bytes of memid, which then receives it; head read.
    // Otherwise the cursor is restored.
    int QuFindNextMemObjectWithPrefix(int mode, char* memid, int len);

    // --- Writing, reading and deleting objects by MemID
    int QuSaveObjectWMemID(long code1, long code2, const char* memid, int kind);
    int QuUpDateObjectWMemID(long code1, long code2, const char* memid, int kind);
    // `memid` receives 24 bytes.
    int QuGetObjectWMemID(long* code1, long* code2, char* memid, long* kind);
    int QuDeleteObjectWithMemID();
    // Marks the current object deleted and leaves its keys in the registers.
    int QuDeleteObjectWOIndex();

    // --- Current object and the large stack (entries 0 to 100)
    // (current head - 512) / 14 + 1; count + 1 at the directory end; 0 when none.
    long QlGetCurrObjectNo() const;
    int QlSetCurrObjectNo(long n);
    // Steps as qublhp (1 first, 2 next, 3 previous, 4 last), passing over deleted objects; *mode
    // takes the direction continued (1 becomes 2, 4 becomes 3). *end := 1 at an end.
    int qubrhp(long* mode, long* end);
    int QuSaveObjectInLargeStack(long entry);
    int QuGetObjectFromLargeStack(long entry);

    // --- Point address
    int QuGetPointAddress(long* addr);
    int QuSetPointAddress(long addr);
    int QuAreTherePtInObj() const;

    // --- Attributes of any length. A large value's first word is its own length in words; it is
    // stored as link, type, value and one spare word. Buffers hold 32-bit words.
    int QuFindFixedObjAttr(int type);
    int QuFindFixedPtAttr(int type);
    // Mode 1 the current object's first attribute, 2 the current point's, 3 the one the current
    // attribute links to: 3 when another follows, 0 for the last, -1 none (or outside the data
    // file: -1078), -2 a type outside the length table (-1079).
    int QuGetNextAttrType(int mode, int* type, long* len);
    int QuFindAttrType(int mode, int type, long* len);
    int QuReadCurrAttr();
    // The whole value into buf (of `words` words); a value longer than the buffer: 0 with -1077
    // and nothing written.
    int QuReadCurrLargeAttr(long words, int32_t* buf);
    int QuReadPartOfCurrLargeAttr(long words, int32_t* buf);
    int QlWriteLargeAttr(int owner, int type, long words, const int32_t* buf);
    int QlUpdateLargeAttr(int owner, int type, long words, const int32_t* buf);
    int QlWriteOrUpdateLargeAttr(int mode, int type, long words, const int32_t* buf);

    // --- Named attributes. Mode 0 reads from the attribute buffer (a find filled it), 1 writes a
    // new attribute on the current object, -1 rewrites the current attribute, 2 and -2 the same on
    // the current point.
    int QuTabLockStatus(int mode, long* date, long* time, long* code);
    int QuTabLastModification(int mode, long* date, long* time, long* code);
    // Busy status: 1 sets it (now, with `code`), -1 clears it, 0 reads (0 busy, 1 free).
    int QuLockStatus(int mode, long* date, long* time, long* code);
    int QuLastModification(int mode, long* date, long* time, long* code);
    int QuTabProgramCode(int mode, char* flags16, int* len);
    int QuStatusProgramDefine(int value);
    int QuStatusProgramWhat(int program);
    int QuStatusProgramMakeRead(int program);
    int QuTabDoubleNorthEast(int mode, double* first, double* second);
    int QuAttrElementType(int mode, long* a, long* b);
    // `version`: 8 bytes written; 9 read (the eighth followed by a zero byte).
    int QuAttrVersion(int mode, char* version);

    // --- Rebuilding the index of a base whose identifiers are MemIDs
    // Rebuilds the name index and the grid (with `cellSize`) from the live objects; the error word.
    int quridx(float cellSize);
    int QuReIndex(float cellSize);
    int QuReIndexWMemID();
    // Progress of a rebuild: (1, object count) before, (2, object number) for each object.
    virtual void qubruk(long* what, long* value);

    // --- Compression: a base rewritten without its deleted objects, renumbered densely, its
    // indexes rebuilt. The new files are built beside the base ("ZINTEMP", "ZINTRA.SC2" in its
    // folder), synced and closed; a marker "<base>.GDC" naming the renames is written and synced
    // before the first rename, so that an open finding it completes the switch. The old files stay
    // as backups named by their own extension ("bridge.GDH" -> "bridge.BKH"). A failure before
    // the marker removes the temporaries and leaves the base as it was; a switch that cannot
    // complete gives -7003. The base must be closed; it is closed afterwards. The error word.
    int qucmpr(const char* path);
    // Renames from + ".GDH" to to + ".GDH", and the same for ".GDD", ".GDN", ".GDI"; a failure
    // does not stop the others. The number of renames that failed.
    int qurenm(const char* from, const char* to);
    // Renames each of the four files of the defined base to its backup name, replacing an older
    // backup; the number of renames that failed.
    int qusbak();
    // The backup name of a base file: "BK" over the first two characters of its own extension.
    static std::string BackupName(const std::string& file);
    // Builds the translation table of the open base in "ZINTRA.SC2" (quins2 opened it): object i
    // gets its new number, or -1 when deleted or dropped by the hook; *count the objects kept.
    // -1 when aborted or failed, else 0.
    int qladrt(long* count);
    // 1 and the new number when the table holds one for `oldNumber`, else 0.
    int qlfnad(long oldNumber, long* newNumber);
    // Closes and deletes "ZINTRA.SC2" (-1102 when closing fails; a failed delete is ignored).
    int qusls2();
    // Copies every object with a new number into the second base in old-number order (-8001 for a
    // base marked not to be copied).
    int qulgfb();
    // Copies the current object (head, attributes, points and their attributes).
    int qlovfo();
    // Copies the text attribute (type 4) in `value` to the second base's current object (owner 1)
    // or point (2), its positions re-based to the second base's origin.
    int qlnytx(int owner, const int32_t* value);
    // The points-shared flag of the object being copied: 1 clears, 2 sets, 3 answers -1 when set.
    int qllagr(int mode, int* out);
    // Copies the attributes of the current point to the second base's current point.
    int qlndyn(int owner);
    // Appends a copy of the 14-word head to the second base with its register keys, points and
    // attributes empty.
    int Q2CopyObject(const int32_t* head);
    // QlWriteLargeAttr on the second base (1 success, 0 failure with the error word set).
    int Q2WriteLargeAttr(int owner, int type, long words, const int32_t* buf);
    // Copies every attribute of the current object (owner 1) or point (2) to the copy, object
    // references translated through the table.
    int QlCopyAttrDB2DB(int owner);

    // Reverses bytes start .. start + len - 1 (0-based) of buf, a buffer of `total` (at most 100)
    // bytes; 0 when the range does not lie inside it.
    static int QlTurnChar(char* buf, int start, int len, int total);

    // --- Grid index (cells of `cellSize` metres; coordinates relative to the origin)
    // The cell of a coordinate: the whole part of x / size, minus 1 when x < 0.
    static int GridCell(double x, float size);
    // A base with a cell size of at least 0.001 in magnitude returns it (*flag 0); otherwise it
    // takes *cellSize (*flag -1).
    int quirut(float* cellSize, int* flag);
    // The cell (column i from north, row j from east) of a point (-1030 without a grid).
    int qukeyr(double north, double east, int* i, int* j);
    // Every cell the segment passes, from the start cell to the end cell, in walking order.
    int qurast(double north0, double east0, double north1, double east1, std::vector<std::array<int, 2>>* cells);
    // Enters the segment ending at the current point of the current object (mode 1: the first
    // segment of the object; its start is the first point). -1030 without a grid.
    int qulprn(int mode, double north0, double east0, double north1, double east1);

    // --- Box search over the grid (relative coordinates). qusetb sets the window; quopbx goes to
    // its next cell that has entries (row by row, the column fastest), skipping the range qusaom
    // recorded until quspom forgets it, and gives the cell's corner (*end 1 past the last cell).
    // quhbsr and quhnbx step over the cell's entries that are not blanked (quhbsr also passes
    // over objects outside the selected object set): mode 1 the owner's head is read and the
    // point cursor is on its first point, 2 on the run's first point, 3 (quhnbx) only the head
    // address set, 0 (quhbsr) the current head kept; *end 1 at the cell's last entry, -1080 when
    // none remains.
    int qusetb(double north0, double east0, double north1, double east1);
    int qusaom();
    int quspom();
    int quopbx(double* north, double* east, int* end);
    int quhbsr(int mode, int* end);
    int quhnbx(int mode, int* end);
    // The nearest point of each quadrant around (north, east) within the square of half side
    // `radius` (heights above -900 only; mode 1 every object, else the selected ones) into point
    // slots 1 to 4: north greater and east greater, north greater, east greater, neither. The
    // answer is q1 + 10 q2 + 100 q3 + 1000 q4 (qk 1 when quadrant k has one); -1062 no points.
    int qufpkv(int mode, double north, double east, double radius);

    // --- Selections: sets 1 to 49 of objects (kind 1), points (2) or grid cells (3)
    int qusasr(int n);
    int quinsr(int kind);
    int quscsr(int n) const;
    int qusjsr(int* n) const;
    int qusfsr();
    int qustsr();
    int quspsr();
    int qutmsr();
    int qutmfs(int n);
    int qutpms(int n);
    int quansr(int* count);
    int qusnsc(int a, int b);
    int quunsc(int a, int b);
    int quffsr();
    int qufnsr();
    int qufssr();
    int qufpsr();

    // --- Saved positions: kinds 1 point, 2 head, 3 grid entry; slots 1 to 10, which double as
    // a stack (qupstc kinds: 1 point, 2 head, 3 both, 4 grid entry).
    int qusstc(int kind, int slot);
    int qufstc(int kind, int slot);
    int qupstc(int kind);
    int qugstc(int kind);
    int qutstc(int kind, int* slot);
    int quhstc(int kind);
    int quastc(int kind, int* depth);
    int qudstc(int kind, int slot);
    int quistc();
    int32_t GridEntryAddress() const { return m_gridEntry; }
    // The words of selection set n (null when it is not defined).
    const std::vector<int32_t>* SelectionWords(int n) const {
        return n >= 1 && n < static_cast<int>(m_sets.size()) && m_sets[static_cast<size_t>(n)].kind != 0
                   ? &m_sets[static_cast<size_t>(n)].bits
                   : nullptr;
    }

    // --- Storage units. Each answers the layer's status (0 success) and sets the error word on a
    // failure. Word addresses and counts are in 32-bit words.
    // Opens a plain word file (qloped) or an indexed file (qlopei) for writing by its name;
    // existence 1 "OLD", 2 "NEW", 3 "UNKNOWN" with share "DENYWR", or 5: "OLD" with "DENYNONE".
    // qlopei opens an "UNKNOWN" file as a plain word file: it may not hold registers yet.
    int qloped(int* unit, const char* name, int* existence);
    int qlopei(int* unit, const char* name, int* existence);
    // Close a plain or indexed file; qlclrd and qlclri pass share "DENYNONE".
    int qlclod(int* unit);
    int qlcloi(int* unit);
    int qlclrd(int* unit);
    int qlclri(int* unit);
    // Words of the file into `buffer`; words of `buffer` into the file (refused with -1079 while
    // no base is open); `count` words from one open file to another open for writing.
    int qlearn(int* unit, int32_t* buffer, int* address, int* count);
    int qlrirn(int* unit, const int32_t* buffer, int* address, int* count);
    int qlovrn(int* unitFrom, int* addressFrom, int* count, int* unitTo, int* addressTo);
    // Every open unit into deferred writing; every dirty block of every unit to the disk and every
    // unit into write-through mode.
    void qlfarn();
    int qlslrn();
    // Delete or rename a file; *result is 0 on success (the error word is left alone: a missing
    // file is a normal answer).
    void qldelf(const char* name, int* result);
    void qlrenf(const char* oldName, const char* newName, int* result);

    // --- Registers of an indexed unit (numbered from 1). A null key reads or steps from the
    // current record. *status is 0 on success, -1 on any failure; the answer is the layer's
    // status (-5 key not found, -6 before the first, -7 after the last record, ...).
    int qlasrc(int* unit, int* reg, int32_t* outKey, int32_t* data, int* length, int* status);
    int qlearc(int* unit, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length, int* status);
    int qlrvrc(int* unit, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length, int* status);
    int qlxsrc(int* unit, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length, int* status);
    // Writes a record (refused with -1078 while no base is open); deletes one logically; empties
    // a register.
    int qlrirc(int* unit, int* reg, const int32_t* key, const int32_t* data, int* status);
    int qleldi(int* unit, int* reg, const int32_t* key, int* status);
    int qlindl(int* unit, int* reg, int* status);

    // --- Road lines (ZintraRoad.cpp). A road line is one object: its horizontal alignment a chain
    // of points, each the end of the element its attribute describes (3 clothoid, 9 arc, 10 line,
    // with 294 the exact coordinates), its vertical elements (13) and its longitudinal profile (12)
    // attributes of the object. Kinds: 209 horizontal, 400 profile, 409 horizontal with profile,
    // 500 vertical, 509 horizontal with vertical. `identifier` is text of up to 24 characters, or
    // 24 raw bytes of a MemID in the modes 11 to 14; reading modes write 25 bytes into it.
    // The horizontal alignment. 1 and 4 find by identifier (11 by MemID); 2 begins writing (12 by
    // MemID): the road line of that name gets its head and first point rewritten, otherwise a new
    // one of kind 209 is made; the first point is always a line. 3 writes the next element, 5 reads
    // the head and the first element, 6 the next one (*end -1 with the last); 7 deletes the road
    // line the identifier names. *end -1 when a road line is not found, or when a blank identifier
    // is refused (-1087: such a line could never be found again). The error word's code.
    int qhghor(int mode, char* identifier, int* code2, int* code1, double* first, double* second, int* code,
               double* station, double* r1, double* r2, double* a, int* end);
    // The vertical elements (code and five values). 1 finds or makes a road line of kind 500, 4
    // only finds one with a vertical part (11, 14 by MemID); 2 (12) rewrites the head, the kind
    // 509 when it was below 500, and writes the first element; 3 the next element (over the one
    // stored there, else appended); 5 reads the head and the first element, 6 the next one (*end
    // -1 with the last); 7 deletes every element.
    int qhgvrt(int mode, char* identifier, int* code2, int* code1, int* code, double* values, int* end);
    // The longitudinal profile (three values), modes as qhgvrt with kinds 400 and 409; 9 deletes
    // the values from the current one on, 21 reads the head.
    int qhglnp(int mode, char* identifier, int* code2, int* code1, double* values, int* end);
    // Element writers of the horizontal alignment (coordinates absolute). qusnel appends a point
    // (mode 1: the first) with height -999999; qureel rewrites the chain in place (mode 1 from its
    // first point, withdrawing the object from the grid) with height -999, appending past its
    // end. The element: a clothoid when a > 0.01, an arc when both radii exceed 0.01 in magnitude
    // (the start radius is stored), a line otherwise. Each point enters the grid when there is one.
    int qusnel(int mode, int code, double station, double r1, double r2, double a, double first, double second);
    int qureel(int mode, int code, double station, double r1, double r2, double a, double first, double second);
    // Reads the first point (mode 1), the next (2) or the current one again (3) with its element:
    // an arc gives r1 = r2, a line radii and a 0; *end -1 at the last point.
    int quhnel(int mode, int* code, double* station, double* r1, double* r2, double* a, double* first, double* second,
               int* end);
    // Attribute writers (l: new), rewriters (r: the current attribute) and readers (f: the value
    // last read) of the element types: klo clothoid, sir arc, lin line (on the current point),
    // lpl profile value, vrl vertical element (on the current object).
    int qulklo(int code, double station, double r1, double r2, double a);
    int qulsir(int code, double station, double r);
    int qullin(int code, double station);
    int qullpl(const double* values);
    int qulvrl(int code, const double* values);
    int qurklo(int code, double station, double r1, double r2, double a);
    int qursir(int code, double station, double r);
    int qurlin(int code, double station);
    int qurlpl(const double* values);
    int qurvrl(int code, const double* values);
    void qufklo(int* code, double* station, double* r1, double* r2, double* a) const;
    void qufsir(int* code, double* station, double* r) const;
    void quflin(int* code, double* station) const;
    void quflpl(double* values) const;
    void qufvrl(int* code, double* values) const;
    // The current head's codes and identifier (25 bytes).
    int qugrec(int* code1, int* code2, char* identifier);

    // The points of a clothoid segment (arguments as QlFindOnePtOnClotoide) at whole multiples of
    // `step` after its start, each turning the tangent by at least 1 gon: a shorter turn moves on
    // by exactly 1 gon, and the walk goes on from there by whole steps. Each point: its signed
    // radius (a^2 / L), station, coordinates and direction (gon); `directions` receives the
    // tangent directions at the start and the end. A parameter a <= 0.01, two straight ends or
    // two equal radii give no point. The number of points.
    static int qlklot(double step, const double stations[2], const double radii[2], double a, const double first[2],
                      const double second[2], double directions[2], std::vector<double>* radius,
                      std::vector<double>* station, std::vector<double>* outFirst, std::vector<double>* outSecond,
                      std::vector<double>* direction);
    // x to the power n by repeated squaring (x = 0 gives 0); a negative power uses 1 / x.
    static double qlpowi(double x, int n);
    // The same for integers, wrapping as 32-bit arithmetic wraps; a negative power uses 1 / a.
    static int qlipow(int a, int n);
    // Terrain height at (first, second) relative to the origin: the nearest point of each quadrant
    // within `radius` (qufpkv: heights above -900, mode 1 every object, else the selected ones),
    // weighted by 1 / d^2; a point at the query point gives its own height. 0, or -1 with height 0
    // when no point was found.
    int qhfhoy(int mode, double first, double second, double radius, double* height);

    // The point and tangent direction at `station` on a clothoid segment given by its start and end
    // stations, start and end radii, parameter a and the coordinates of its start and end points
    // (first[0], second[0]) and (first[1], second[1]). The clothoid of parameter a between the two
    // radii is placed so that its points at the two radii fall on the two given points.
    // *found := 1 with the outputs set; *found := 0 and the outputs untouched when the station lies
    // outside the clothoid between the two radii (before the start, at or beyond the end) or the
    // data place no clothoid (both radii give the same length).
    void QlFindOnePtOnClotoide(double station, const double stations[2], const double radii[2], double a,
                               const double first[2], const double second[2], double* outStation, double* outFirst,
                               double* outSecond, double* outDirection, int* found) const;

    // Building blocks. Unit clothoid series at tangent angle tau (radians) for parameter a: the
    // distance along the initial tangent and across it.
    static double qlxklo(double tau, double a);
    static double qlyklo(double tau, double a);
    // Similarity transformation through two local points (u, v) onto two global points (x, y):
    // a local point maps to x = tx + ra * v - rb * u, y = ty + rb * v + ra * u. Returns 0 when the
    // two local points coincide (no transformation), else 1.
    static int qlhklo(const double u[2], const double v[2], const double x[2], const double y[2], double* ra,
                      double* rb, double* tx, double* ty);
    // Direction (radians, 0 to 2 pi) of the vector (a, b), from the first axis towards the second.
    static double qldrei(double a, double b);

private:
    int OpenUnit(int unit, const char* name, int kind, int existence);
    int CloseUnit(int unit);
    int RecordStatus(int unit, int layerStatus, int* status);
    // The error word for a storage status: a failed read, write or sync (-12) is -1085 and leaves
    // the base refusing every write until it is closed.
    void StorageError(int status);
    // Sets the error word to `code` (unless one is set) and answers `code`.
    int Refuse(int code) {
        qugerr(code);
        return code;
    }

    // Life cycle (ZintraBase.cpp)
    int OpenFiles(int existence);
    void InstallJournal();
    void LetGo(bool flush);
    int ReadHeader();
    int WriteHeader();
    int Commit(bool header);
    int FileWords(int file) const;
    // Whether file 0..3 (.GDH, .GDD, .GDN, .GDI) holds a whole number of its storage blocks.
    bool WholeBlocks(int file) const;

    // Objects (ZintraObjects.cpp)
    int ReadWords(int file, int32_t* words, int32_t address, int count);
    int WriteWords(int file, const int32_t* words, int32_t address, int count);
    int ReadHead(int32_t address, std::array<int32_t, 14>& head);
    int WriteHead();
    int SetKey(int reg, const int32_t* key, bool enter, int missing);
    int CheckData(int32_t address, int words);
    int ReadPoint(int32_t address);
    int PointBefore(int32_t address, int32_t* previous);
    int WritePointAt(int32_t address, double north, double east, double height, int32_t next);
    int NewPoint(double north, double east, double height, int32_t next, int32_t* address);
    int ShareEnds();
    int Unshare();
    int AttributeOwner(int owner, int32_t* first, int32_t* ownerAddress);
    int ReadAttribute(int32_t address, int* state, int* type);
    int StepObject(int reg, const int32_t* key, bool forward, int32_t* outKey);
    int NewObject(int32_t code1, int32_t code2, const std::array<int32_t, 6>& id, int kind);
    int RewriteObject(int32_t code1, int32_t code2, const std::array<int32_t, 6>& id, int kind);

    // Identifiers and attributes (ZintraIdentifiers.cpp, ZintraAttributes.cpp)
    int ReadCurrentHead();
    int AttributeAt(int32_t address, int32_t* link, int* type, int* length);
    int AppendAttribute(int owner, int type, const int32_t* value, int words, int spare);
    int StepRoadLine(std::array<int32_t, 7> key, bool forward, char* id);
    int FindMemId(int mode, const std::array<int32_t, 6>& memid, std::array<int32_t, 6>* found);
    int NamedAttribute(int mode, int type, int32_t* value, int words);
    int FindObjectAttribute(int type, bool* found);

    // Road lines (ZintraRoad.cpp)
    int FindRoadLine(int mode, const char* identifier);
    int BeginRoadLine(bool memid, const char* identifier, int code1, int code2, int kind);
    int PointElement(bool rewrite, bool first, int code, double station, double r1, double r2, double a, double north,
                     double east);
    int32_t AttributeAfter(int32_t from, int type);
    // `out` receives the value read and, after it, 1 when one was read.
    int RoadPart(int part, int mode, char* identifier, int* code2, int* code1, const int32_t* value, int32_t* out,
                 int* end);

    // Compression (ZintraCompress.cpp)
    struct SwitchNames;
    SwitchNames Switch() const;
    // Completes a switch a marker names; 0 when done or none was pending, else -7003.
    int FinishSwitch();
    void CloseSource();
    void RemoveTemporaries();
    int FailCompression(int code);

    // Grid (ZintraGrid.cpp)
    int GridEntry(int i, int j, int32_t point, int32_t* address);
    int GridObject(bool extent);
    int WithdrawFromGrid();
    int StepBoxEntry(int mode, bool selected, int* end);

    // Selections and positions (ZintraSelections.cpp)
    struct SelectionSet {
        int kind = 0;  // 0 undefined
        int32_t words = 0, offset = 0;
        int32_t end = 0;             // directory end or data end when it was defined
        std::array<int, 4> range{};  // cell range (i0, j0, i1, j1) of a cell set
        std::vector<int32_t> bits;
    };
    void ForgetSelections();
    SelectionSet* SelectedSet();
    int SetIndex(const SelectionSet& s, int64_t* index);
    bool ObjectSelected(int32_t head);
    int CombineSets(int a, int b, bool intersect);
    int StepSelected(int64_t from, int step, int none);
    int32_t CurrentPosition(int kind) const;
    int RestorePosition(int kind, int32_t address);
    void Push(int kind, int32_t address);

    std::string m_baseName = "@$$@";  // the mark of a handle that never named a base
    int m_openState = 0;
    int m_errorWord = 0;
    bool m_failed = false;  // a storage call failed: no more writes, no commit
    bool m_useJournal = true;
    bool m_readOnlyAsked = false;
    std::array<std::string, 8> m_fileNames;
    std::array<int, 8> m_units{};
    std::string m_scratchName = "ZINTRA.SCR";
    std::unique_ptr<CvBaseJournal> m_journal;
    std::array<CvFileIo*, 4> m_unitIo{};  // the layers the four units had before the journal
    int m_slotCount = 0;

    // Header image (.GDH words 0..511; only 0..56 and 256..285 are read and written back), the
    // next free words of .GDD and .GDI and the grid cell size.
    std::array<int32_t, 512> m_header{};
    int32_t m_stamp = 0;
    int64_t m_stampSecond = -1;  // the system clock's second of m_stamp; -1 none
    int32_t m_dataNext = 1;
    int32_t m_gridNext = 2;
    float m_cellSize = 0.0f;

    // Cursors
    int32_t m_head = 0;  // current head address (0 none)
    std::array<int32_t, 14> m_headImage{};
    int32_t m_point = 0;  // current point address (0 none)
    std::array<int32_t, 5> m_pointImage{};
    int32_t m_rewriteLast = 0;  // the old last point while qurepk rewrites a chain
    int32_t m_attr = 0;         // current attribute
    int32_t m_attrWritten = 0;  // the attribute written last
    int m_attrType = 0;
    int32_t m_freeFirst = 0, m_freeLast = 0;
    std::array<int32_t, 1025> m_attrBuffer{};
    std::array<int32_t, 64> m_attrRead{};  // an attribute's link, type and first words (qugdyn)
    std::array<int32_t, 101> m_largeStack{};
    // The cell last entered for the current object and its entry (0 none).
    struct GridRun {
        std::array<int, 2> cell{};
        int32_t entry = 0, head = 0;
    };
    GridRun m_gridRun;
    // The box search: window (north0, east0, north1, east1), its cell range and the range
    // searched before (i0, j0, i1, j1), the cell visited and the entries left in it.
    struct BoxSearch {
        std::array<double, 4> window{};
        std::array<int, 4> range{}, searched{};
        bool hasSearched = false;
        std::array<int, 2> cell{};
        int32_t entry = 0, next = 0;
    };
    BoxSearch m_box;
    int32_t m_gridEntry = 0;  // current grid entry
    std::array<int32_t, 4> m_gridImage{};
    std::array<SelectionSet, 50> m_sets;
    int m_selected = 0, m_highestSet = 0;
    bool m_selectActive = false;
    // The road line being written or read: its kind, whether it was found (so that writing
    // rewrites it) and the last point entered into the grid.
    struct RoadLine {
        int kind = 0;
        bool found = false;
        bool hadPart = false;  // the vertical part or profile existed when writing began
        std::array<double, 2> previous{};
    };
    RoadLine m_road;
    // Compression: the second base (the temporary one) and the state of the object being copied.
    std::unique_ptr<CvZintra> m_second;
    std::string m_tableName = "ZINTRA.SC2";
    bool m_pointsShared = false;
    int m_referenceCategory = 0;
    long m_smallestPartner = 0;
    std::array<std::array<int32_t, 10>, 3> m_slots{};
    std::array<int, 3> m_slotDepth{};
};

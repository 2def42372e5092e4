// The value parser of command lines (CommandValues) and the number reader (GetNumber) through
// which every numeric value of the language passes: plain numbers, aliases and expressions.
//
// The expression reader scans once from the left: a group "(...)" replaces the result (and takes a
// function name standing before it), and each operator collects its right operand up to the next
// operator of lower or equal binding and reads it recursively. "^" binds tighter than "*" "/",
// which bind tighter than "+" "-"; "^" groups from the right. Angles of the trigonometric functions
// are degrees, converted with pi = 3.14159265359.
//
// A value never reads silently as something it is not: a name that is no alias, an unknown
// function, text that no operator takes, an infinity or NaN (1/0, sqrt(-1)) all make the read fail,
// and the caller refuses the line with message 3006.
#include "command/CommandTable.h"
#include "command/CompiledLine.h"
#include "command/PlainNumber.h"
#include "command/StructureCmd.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/MathConst.h"
#include "platform/Trim.h"

namespace {

using vx::kPi;
constexpr int kMaxNesting = 200;  // groups and operands inside one another

using vx::IsWhite;

bool IsBlankOnly(const std::string& s) {
    for (char c : s)
        if (!IsWhite(c)) return false;
    return true;
}

bool HasLetter(const std::string& s) {
    for (char c : s)
        if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// True when `s` ends in a number's mantissa with its exponent letter, "1E" or "2*2.5e": a sign
// that follows belongs to the exponent wherever the number stands, so "2*1E-5" reads 2e-5 and
// "-2*1E-5" reads -2e-5. The mantissa must start the text or follow a blank, an operator or an
// opening parenthesis, so that a name such as "X1E" is not taken for a number.
bool EndsInExponentLetter(const std::string& s) {
    const size_t e = s.size();
    if (e == 0 || (s[e - 1] != 'E' && s[e - 1] != 'e')) return false;
    size_t j = e - 1;
    bool digit = false;
    int points = 0;
    while (j > 0 && (std::isdigit(static_cast<unsigned char>(s[j - 1])) || s[j - 1] == '.')) {
        if (s[j - 1] == '.') ++points;
        else digit = true;
        --j;
    }
    if (!digit || points > 1) return false;
    if (j == 0) return true;
    const char before = s[j - 1];
    return IsWhite(before) || before == '+' || before == '-' || before == '*' || before == '/' ||
           before == '^' || before == '(';
}

int FunctionOf(const std::string& pending) {
    static const char* const kNames[] = {"sin", "cos", "tan", "asin", "acos", "atan", "sqrt", "sqr"};
    if (pending.size() < 3 || pending.size() > 4) return -1;
    std::string low;
    for (char c : pending) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < 8; ++i)
        if (low == kNames[i]) return i;
    return -1;
}

double ApplyFunction(int f, double x) {
    switch (f) {
    case 0: return std::sin(x * kPi / 180.0);
    case 1: return std::cos(x * kPi / 180.0);
    case 2: return std::tan(x * kPi / 180.0);
    case 3: return std::asin(x) * 180.0 / kPi;
    case 4: return std::acos(x) * 180.0 / kPi;
    case 5: return std::atan(x) * 180.0 / kPi;
    case 6: return std::sqrt(x);
    default: return x * x;
    }
}

// Converts a text that passed IsNumber: the longest leading part that forms a number, 0 when none
// does. Independent of the process locale. False when the number is too large for a double.
bool ConvertPlainNumber(std::string_view t, double& value) {
    value = 0.0;
    const char* b = t.data();
    const char* e = t.data() + t.size();
    bool negative = false;
    if (b < e && (*b == '+' || *b == '-')) {
        negative = (*b == '-');
        ++b;
    }
    double v = 0.0;
    auto res = std::from_chars(b, e, v, std::chars_format::general);
    if (res.ec == std::errc::invalid_argument) return true;  // "-", ".", "E5": reads 0
    if (res.ec == std::errc::result_out_of_range) {
        // Too small reads 0; too large is refused like any infinity.
        const size_t ePos = t.find_first_of("Ee");
        const bool tiny = ePos != std::string_view::npos && ePos + 1 < t.size() && t[ePos + 1] == '-';
        if (!tiny) return false;
        v = 0.0;
    }
    value = negative ? -v : v;
    return true;
}

// Digits and points, a sign first or after the exponent letter, one exponent letter not last.
bool IsNumberText(std::string_view text) {
    if (text.empty()) return false;
    bool exponent = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '.') continue;
        if (c == 'E' || c == 'e') {
            if (exponent || i + 1 == text.size()) return false;
            exponent = true;
            continue;
        }
        if (c == '+' || c == '-') {
            if (i == 0 || text[i - 1] == 'E' || text[i - 1] == 'e') continue;
            return false;
        }
        return false;
    }
    return true;
}

}  // namespace

int CStructureCmd::IsNumber(const std::string& text) { return IsNumberText(text) ? 1 : 0; }

int ReadPlainNumber(std::string_view text, double& value) {
    size_t b = 0, e = text.size();
    while (b < e && IsWhite(text[b])) ++b;
    while (e > b && IsWhite(text[e - 1])) --e;
    const std::string_view t = text.substr(b, e - b);
    if (!IsNumberText(t)) return -1;
    double v = 0.0;
    if (!ConvertPlainNumber(t, v) || !std::isfinite(v)) return 0;
    value = v;
    return 1;
}

int CStructureCmd::IsValidExpression(const std::string& text) {
    // No two signs in a row ("++", "--", "+-", "-+"), and as many '(' as ')'.
    long open = 0, close = 0;
    bool sign = false;
    for (char c : text) {
        const bool s = c == '+' || c == '-';
        if (s && sign) return 0;
        sign = s;
        if (c == '(') ++open;
        else if (c == ')') ++close;
    }
    return open == close ? 1 : 0;
}

int CStructureCmd::GetNumber(const std::string& text, double& value, int flag) {
    return ReadNumber(text, value, flag == 0 ? 0 : 1, nullptr);
}

namespace {

// The state of one expression's scan from the left: the text gathered since the last operator or
// group, the result so far, whether anything has been read yet, and whether the last operand
// collected stopped at a "*" or "/".
struct ExprScan {
    const std::string& t;
    std::vector<ExprStep>* steps;  // where the reading is written down as steps, or null
    std::string pending;
    double result = 0.0;
    bool first = true;
    bool afterMulDiv = false;

    ExprScan(const std::string& text, std::vector<ExprStep>* out) : t(text), steps(out) {}
    void Step(ExprStep::Op op, int function = 0) {
        if (steps) steps->push_back({op, function, 0.0, nullptr});
    }
};

ExprStep::Op OperatorStep(char c) {
    switch (c) {
    case '^': return ExprStep::Pow;
    case '*': return ExprStep::Mul;
    case '/': return ExprStep::Div;
    case '+': return ExprStep::Add;
    default: return ExprStep::Sub;
    }
}

// The group opening at t[i]: reads its inside into the result, through a function named before it.
// Returns false when the group cannot be read; *i is past its closing parenthesis.
template <class Read> bool ScanGroup(ExprScan& s, size_t* i, Read& readOperand) {
    const std::string& t = s.t;
    const size_t len = t.size();
    size_t j = *i + 1;
    int d = 1;
    for (; j < len; ++j) {
        if (t[j] == '(')
            ++d;
        else if (t[j] == ')' && --d == 0)
            break;
    }
    double v = 0.0;
    if (!readOperand(t.substr(*i + 1, (j < len ? j : len) - *i - 1), v)) return false;
    s.result = v;
    s.Step(ExprStep::SetResult);
    // Before a group only a function name may stand, or a number that is dropped ("2(3+4)" reads
    // 7); a word that is no function ("abs", "sin ", an alias) fails.
    const int f = FunctionOf(s.pending);
    if (f >= 0) {
        s.result = ApplyFunction(f, s.result);
        s.Step(ExprStep::Function, f);
    } else if (HasLetter(s.pending)) {
        return false;
    }
    s.Step(ExprStep::Finite);
    if (!std::isfinite(s.result)) return false;
    s.first = false;
    s.pending.clear();
    *i = j + 1;
    return true;
}

// The right operand of operator c at t[i]: the text up to the next operator of lower or equal
// binding. Returns the index where it stops, or npos when a second "*" or "/" follows directly.
size_t CollectOperand(ExprScan& s, size_t i, char c, std::string* operand) {
    const std::string& t = s.t;
    const size_t len = t.size();
    int d = 0;
    size_t k = i + 1;
    for (; k < len; ++k) {
        const char o = t[k];
        const bool sign = (o == '+' || o == '-');
        const bool muldiv = (o == '*' || o == '/');
        if (d == 0 && sign && EndsInExponentLetter(*operand)) {
            *operand += o;
            continue;
        }
        if (c == '^') {
            if (d == 0 && (sign || muldiv) && !(sign && IsBlankOnly(*operand))) break;
        } else if (c == '*' || c == '/') {
            if (d == 0 && sign && !IsBlankOnly(*operand) && !s.afterMulDiv) break;
            if (d == 0 && muldiv) {
                if (s.afterMulDiv) return std::string::npos;
                s.afterMulDiv = true;
                break;
            }
            if (!sign) s.afterMulDiv = false;
        } else {
            if (d == 0 && sign && !s.afterMulDiv && !IsBlankOnly(*operand)) break;
            if (d == 0 && muldiv)
                s.afterMulDiv = true;
            else if (!sign)
                s.afterMulDiv = false;
        }
        if (o == '(')
            ++d;
        else if (o == ')')
            --d;
        *operand += o;
    }
    return k;
}

// The operator c at t[*i] with its left operand (the pending text, when nothing was read yet) and
// its right operand. Returns false when either cannot be read; *i is where the operand stopped.
template <class Read, class Junk>
bool ScanOperator(ExprScan& s, size_t* i, char c, Read& readOperand, Junk& isWordJunk) {
    // "*3" or "^2" has no left operand (a leading sign is fine: "-2*3").
    if (s.first && IsBlankOnly(s.pending) && c != '+' && c != '-') return false;
    // The pending text becomes the result before the operator.
    if (!s.pending.empty()) {
        if (s.first) {
            double v = 0.0;
            if (!readOperand(s.pending, v)) return false;
            s.result = v;
            s.Step(ExprStep::SetResult);
            s.first = false;
        } else if (isWordJunk(s.pending)) {
            return false;
        }
    }
    std::string operand;
    const size_t k = CollectOperand(s, *i, c, &operand);
    if (k == std::string::npos) return false;
    if (k >= s.t.size() && IsBlankOnly(operand)) return false;  // "2*": nothing after the operator
    double v = 0.0;
    if (!readOperand(operand, v)) return false;
    if (c == '^')
        s.result = std::pow(s.result, v);
    else if (c == '*')
        s.result *= v;
    else if (c == '/')
        s.result /= v;
    else if (c == '+')
        s.result += v;
    else
        s.result -= v;
    s.Step(OperatorStep(c));
    s.Step(ExprStep::Finite);
    if (!std::isfinite(s.result)) return false;
    s.first = false;
    s.pending.clear();
    *i = k;
    return true;
}

}  // namespace

int CStructureCmd::ReadNumber(const std::string& text, double& value, int depth, std::vector<ExprStep>* steps) {
    if (depth > kMaxNesting) return 0;
    // Most values and operands are plain numbers: read without copying the text.
    if (const int plain = ReadPlainNumber(text, value); plain >= 0) {
        if (plain == 1 && steps) steps->push_back({ExprStep::Push, 0, value, nullptr});
        return plain;
    }
    const std::string t = vx::TrimWhite(text);
    // An empty value text reads 0 only as an operand inside an expression ("2**3"); on its own
    // (an alias definition with nothing after '=') it is no value.
    if (t.empty()) {
        if (depth == 0) return 0;
        value = 0.0;
        if (steps) steps->push_back({ExprStep::Push, 0, 0.0, nullptr});
        return 1;
    }
    if (const double* alias = FindAlias(t)) {
        value = *alias;
        if (steps) steps->push_back({ExprStep::PushAlias, 0, 0.0, alias});
        return 1;
    }
    if (!IsValidExpression(t)) return 0;

    // Text gathered since the last operator or group that no operator reads: a plain number is
    // dropped as the reader always did ("2(3+4)" reads 7), but a word must be an alias.
    auto isWordJunk = [this](const std::string& pending) {
        if (!HasLetter(pending)) return false;
        const std::string p = vx::TrimWhite(pending);
        double v = 0.0;
        return !IsNumber(p) && !GetAlias(p, v);
    };
    auto readOperand = [&](const std::string& operand, double& v) { return ReadNumber(operand, v, depth + 1, steps); };

    ExprScan s(t, steps);
    if (steps) steps->push_back({ExprStep::Push, 0, 0.0, nullptr});  // the result before anything is read
    size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '(') {
            if (!ScanGroup(s, &i, readOperand)) return 0;
        } else if ((c == '+' || c == '-') && EndsInExponentLetter(s.pending)) {
            s.pending += c;
            ++i;
        } else if (c == '^' || c == '*' || c == '/' || c == '+' || c == '-') {
            if (!ScanOperator(s, &i, c, readOperand, isWordJunk)) return 0;
        } else {
            s.pending += c;
            ++i;
        }
    }
    // A text that no operator or group has read is no value ("3 4", an unknown name).
    if (!s.pending.empty() && (s.first || isWordJunk(s.pending))) return 0;
    s.Step(ExprStep::Finite);
    if (!std::isfinite(s.result)) return 0;
    value = s.result;
    return 1;
}

namespace {

// Runs the steps of an expression as the reader took them; false where the reader found a value
// that is no number. The stack never holds more values than there are steps: a short expression
// keeps it on the C++ stack, a long one in `scratch`, the caller's. Kept inside its one caller:
// a replayed loop spends most of its time here, and a call per value costs a tenth of a pass.
[[gnu::always_inline]] inline bool RunSteps(const std::vector<ExprStep>& steps, double& value, std::vector<double>& scratch) {
    double local[32];
    double* stack = local;
    if (steps.size() > sizeof local / sizeof local[0]) {
        scratch.resize(steps.size());
        stack = scratch.data();
    }
    size_t n = 0;
    for (const ExprStep& s : steps) {
        switch (s.op) {
        case ExprStep::Push: stack[n++] = s.number; break;
        case ExprStep::PushAlias: stack[n++] = *s.alias; break;
        case ExprStep::SetResult:
            --n;
            stack[n - 1] = stack[n];
            break;
        case ExprStep::Function: stack[n - 1] = ApplyFunction(s.function, stack[n - 1]); break;
        case ExprStep::Finite:
            if (!std::isfinite(stack[n - 1])) return false;
            break;
        default: {
            const double v = stack[--n];
            double& r = stack[n - 1];
            if (s.op == ExprStep::Pow)
                r = std::pow(r, v);
            else if (s.op == ExprStep::Mul)
                r *= v;
            else if (s.op == ExprStep::Div)
                r /= v;
            else if (s.op == ExprStep::Add)
                r += v;
            else
                r -= v;
        }
        }
    }
    if (n != 1) return false;
    value = stack[0];
    return true;
}

// The same steps without the ones that change nothing the replay gives: a value pushed only to
// be replaced by the next one at once (the result before the first operand is read) and a
// second test of a value already tested.
void DropIdleSteps(std::vector<ExprStep>& steps) {
    size_t out = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const ExprStep& s = steps[i];
        if (s.op == ExprStep::Push && i + 2 < steps.size() &&
            (steps[i + 1].op == ExprStep::Push || steps[i + 1].op == ExprStep::PushAlias) &&
            steps[i + 2].op == ExprStep::SetResult) {
            steps[out++] = steps[i + 1];
            i += 2;
            continue;
        }
        if (s.op == ExprStep::Finite && out > 0 && steps[out - 1].op == ExprStep::Finite) continue;
        steps[out++] = s;
    }
    steps.resize(out);
}

}  // namespace

int CStructureCmd::ReadCompiled(CompiledExpr& expr, double& value) {
    if (expr.ready && expr.generation == m_aliasGeneration) {
        double v = 0.0;
        if (!RunSteps(expr.steps, v, m_exprStack)) return 0;
        value = v;
        return 1;
    }
    // Read from the text, as GetNumber reads it, writing the steps down for the next time.
    expr.steps.clear();
    const int r = ReadNumber(expr.text, value, 0, &expr.steps);
    if (r == 1) DropIdleSteps(expr.steps);
    expr.ready = r == 1;
    expr.generation = m_aliasGeneration;
    return r;
}

int CStructureCmd::ReadDefValue(const std::string& expr, double& value) {
    // A plain number is read as GetNumber reads it first, without a look-up.
    if (const int plain = ReadPlainNumber(expr, value); plain >= 0) return plain;
    if (!m_defExprs) m_defExprs.reset(new DefExprCache);
    auto& exprs = m_defExprs->exprs;
    auto it = exprs.find(expr);
    if (it == exprs.end()) {
        if (exprs.size() >= DefExprCache::kMaxTexts) exprs.clear();
        it = exprs.try_emplace(expr).first;
        it->second.text = expr;
    }
    return ReadCompiled(it->second, value);
}

void CStructureCmd::DefExprCacheDeleter::operator()(DefExprCache* cache) const { delete cache; }

int CStructureCmd::LessOrEqual(int n, const double* range) const {
    if (!range || range[2] == 0.0) return 0;
    if (range[2] > 0.0) return n <= range[1] ? 1 : 0;
    return n >= range[1] ? 1 : 0;
}

namespace {

// What a character of a command line's values does to the scan: read on, end the line well, or
// refuse it (its message already given).
enum class ValueStep { Next, Done, Refused };

// The scan of one command line's values (CommandValues): count numbers into `values`, then the
// text (a quoted name, or whatever follows the numbers). Each handler takes one kind of character.
struct ValueScan {
    CStructureCmd& cmd;
    const std::string& rest;
    double* values;
    int count;
    std::string& text;
    int showBoxes;
    int n = 0;
    std::string token;
    bool inQuote = false;
    bool trailing = false;
    // After a closing quote, blanks belong to the name only when more of it follows: the pages
    // end their lines with blanks after the quoted description.
    bool closed = false;
    std::string held;
    int depth = 0;
    CompiledValues* record = nullptr;  // where the values read are written down, or null

    ValueScan(CStructureCmd& c, const std::string& r, double* v, int n, std::string& t, int boxes)
        : cmd(c), rest(r), values(v), count(n), text(t), showBoxes(boxes) {}

    ValueStep Refuse(int code) {
        cmd.Message(code, showBoxes, 0, 0.0, nullptr);
        return ValueStep::Refused;
    }

    // The token read as the next number.
    bool Store() {
        double v = 0.0;
        CompiledExpr expr;
        expr.text = token;
        if (!(record ? cmd.ReadCompiled(expr, v) : cmd.GetNumber(token, v, 0))) {
            cmd.UnreadableValue(token, n, showBoxes);
            return false;
        }
        values[n] = v;
        if (record) record->values.emplace_back(n, std::move(expr));
        ++n;
        token.clear();
        return true;
    }

    // The token ends at a separator: the next number, or a value too many.
    ValueStep EndToken() {
        if (n < count) return Store() ? ValueStep::Next : ValueStep::Refused;
        return Refuse(2002);
    }

    // The end of the line or a comment outside a quote.
    ValueStep EndOfLine() {
        if (inQuote) return Refuse(3002);
        if (!token.empty()) {
            if (n < count) {
                if (!Store()) return ValueStep::Refused;
            } else if (trailing) {
                text = token;
            } else {
                cmd.Message(2002, showBoxes, 0, 0.0, nullptr);
            }
        }
        return ValueStep::Done;
    }

    // A comma outside a quote ends a number, or leaves a value out.
    ValueStep Comma() {
        if (token.empty()) {
            ++n;
            return ValueStep::Next;
        }
        return EndToken();
    }

    // A blank or a tab at rest[*i]: part of a name or a group, else the end of a number (with a
    // comma that follows the blanks).
    ValueStep Blank(size_t* i, char c) {
        if (closed && !inQuote && token.empty()) {
            held += c;
            return ValueStep::Next;
        }
        if (inQuote || trailing || depth > 0) {
            text += c;
            return ValueStep::Next;
        }
        if (token.empty()) return ValueStep::Next;
        size_t j = *i + 1;
        while (j < rest.size() && (rest[j] == ' ' || rest[j] == '\t')) ++j;
        *i = (j < rest.size() && rest[j] == ',') ? j : j - 1;
        return EndToken();
    }

    // A quote at rest[*i] opens or closes a name.
    ValueStep Quote(size_t* i) {
        // Inside a quoted name "" is one quote character (the command-text writer doubles them).
        if (inQuote && *i + 1 < rest.size() && rest[*i + 1] == '"') {
            text += '"';
            ++*i;
            return ValueStep::Next;
        }
        if (!token.empty()) return Refuse(3002);
        if (!inQuote) text.clear();
        closed = inQuote;
        held.clear();
        inQuote = !inQuote;
        return ValueStep::Next;
    }

    // Any other character: part of a name, of the text after the numbers, or of a number.
    void Other(char c) {
        if (n >= count) {
            text += held;
            text += c;
            trailing = true;
        } else if (inQuote) {
            text += c;
        } else {
            token += c;
        }
        held.clear();
    }

    ValueStep Take(size_t* i) {
        const char c = rest[*i];
        const bool comment = (c == '!' || c == '%');
        if (!(comment && inQuote) && (c == '\r' || c == '\n' || comment)) return EndOfLine();
        // A name never holds a control character: a NUL would end it when the written line is
        // read back, and the line would lose the object and everything on it.
        const unsigned char u = static_cast<unsigned char>(c);
        if ((inQuote || n >= count) && ((u < 0x20 && c != '\t') || u == 0x7F)) return Refuse(3385);
        if (c == ',') {
            if (!inQuote) return Comma();
            text += c;
        } else if (c == ' ' || c == '\t') {
            return Blank(i, c);
        } else if (c == '"') {
            return Quote(i);
        } else if (c == '(' || c == ')') {
            if (inQuote) {
                text += c;
            } else {
                depth += (c == '(') ? 1 : -1;
                token += c;
            }
        } else if (c == '[' || c == ']') {
            if (inQuote) text += c;
        } else {
            Other(c);
        }
        return ValueStep::Next;
    }
};

}  // namespace

// A value that cannot be read is refused with 3006; where its field takes words (a profile of the
// library, a curve), the refusal names the words the field takes instead, so that a slip is named
// at its own line and not later at the line that names what it would have made.
void CStructureCmd::UnreadableValue(const std::string& token, int index, int showBoxes) {
    constexpr int kXsect = 130, kDpsect = 56;
    struct Words {
        int command, position;  // 1-based position
        const char *en, *nb;
    };
    static const Words kWords[] = {
        {kXsect, 3,
         "is no profile of the profile library and no section type: its profiles go by their names (IPE, HEA, HEB, "
         "HEM, HEC300, RHS, CRHS, TUBE, as HEB300 or TUBE150x10); LIBPROF or LIBFILE adds others",
         "er ikke et profil i profilbiblioteket og ingen tverrsnittstype: profilene har navn (IPE, HEA, HEB, HEM, "
         "HEC300, RHS, CRHS, TUBE, som HEB300 eller TUBE150x10); LIBPROF eller LIBFILE legger til andre"},
        {kDpsect, 4, "is not a number; a steel set's product type is CALC (0), ROLLED (1) or WELDED (2)",
         "er ikke et tall; produksjonstypen i et st\u00e5lsett er CALC (0), ROLLED (1) eller WELDED (2)"},
        {kDpsect, 7, "is not a number; a steel set's buckling curve is CALC (0), CURVEA (1), CURVEB (2) or CURVEC (3)",
         "er ikke et tall; knekkurven i et st\u00e5lsett er CALC (0), CURVEA (1), CURVEB (2) eller CURVEC (3)"},
        {kDpsect, 8, "is not a number; a steel set's buckling curve is CALC (0), CURVEA (1), CURVEB (2) or CURVEC (3)",
         "er ikke et tall; knekkurven i et st\u00e5lsett er CALC (0), CURVEA (1), CURVEB (2) eller CURVEC (3)"},
        {kDpsect, 13, "is not a number; a steel set's lateral-buckling curve is CALC (0), V15 (1) or V20 (2)",
         "er ikke et tall; vippekurven i et st\u00e5lsett er CALC (0), V15 (1) eller V20 (2)"},
    };
    const int command = m_row ? m_row->number : 0;
    for (const Words& w : kWords) {
        if (w.command != command || w.position != index + 1) continue;
        const std::string text = "'" + vx::TrimWhite(token) + "' " + (m_language == 1 ? w.nb : w.en) + "!";
        Message(3400, showBoxes, 0, 0.0, &text);
        return;
    }
    Message(3006, showBoxes, 0, 0.0, &token);
}

int CStructureCmd::CommandValues(std::string rest, double* values, int count, std::string& text, int showBoxes) {
    int result = ReadLineValues(std::move(rest), values, count, text, showBoxes);
    if (result > -2 && m_row && ObjectNumberCheck(m_row->number, values, count, showBoxes) < -1) result = -2;
    // The first values of the line being run, for the check of the results it changes.
    if (result == 0 && m_staleLine && m_staleLine->headCount == 0 && count > 0) {
        m_staleLine->headCount = std::min(count, 3);
        for (int i = 0; i < m_staleLine->headCount; ++i) m_staleLine->head[i] = values[i];
    }
    return result;
}

int CStructureCmd::ReadLineValues(std::string rest, double* values, int count, std::string& text, int showBoxes) {
    // A compiled line reads its values as its first reading found them (a name given in `text`
    // on the way in would join the name read, so only an empty one is compiled).
    CompiledValues* compiled = m_lineValues;
    if (compiled && compiled->ready && compiled->count == count && text.empty() && compiled->rest == rest)
        return ReplayValues(*compiled, values, text, showBoxes);
    const bool record = compiled && !compiled->tried && text.empty();
    ValueScan scan(*this, rest, values, count, text, showBoxes);
    if (record) {
        compiled->tried = true;
        scan.record = compiled;
    }
    const unsigned long long said = m_messagesSent;
    int result = 0;
    for (size_t i = 0; i < rest.size() && result == 0; ++i) {
        const ValueStep step = scan.Take(&i);
        if (step == ValueStep::Done) break;
        if (step == ValueStep::Refused) result = -2;
    }
    // Only a reading that said nothing is used again: every message it could give depends on the
    // text alone, but for a value that cannot be read, which the replay reports as this does.
    if (record && result == 0 && m_messagesSent == said) {
        compiled->rest = std::move(rest);
        compiled->count = count;
        compiled->text = text;
        compiled->ready = true;
    }
    return result;
}

int CStructureCmd::ReplayValues(CompiledValues& compiled, double* values, std::string& text, int showBoxes) {
    for (auto& [index, expr] : compiled.values) {
        double v = 0.0;
        if (!ReadCompiled(expr, v)) {
            UnreadableValue(expr.text, index, showBoxes);
            return -2;
        }
        values[index] = v;
    }
    text = compiled.text;
    return 0;
}

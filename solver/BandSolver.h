#pragma once
// CBandSolver: the in-core solver of the symmetric band systems of the frame analysis. It holds the
// matrix in one band array of n rows of W values (W counts the diagonal; row i holds K(i, i + c)
// for c = 0 … W − 1, entries beyond the last equation unused), factors it in place as L·D·Lᵀ
// without pivoting, and solves any number of right-hand sides with the factor.
//
// The static solution and the eigenvalue solvers own one solver per system. The solver never shows
// a message: memory checks and factorisation return what happened (over budget, allocation failed,
// the first zero pivot, the negative pivots by equation) and the caller reports it. Equations are
// numbered from 1 in everything the solver reports, as in the caller's messages.
//
// A column's solution does not depend on how many columns are solved with it: a column alone and
// the same column inside a block give the same bits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/LargeArray.h"
#include "platform/Verify.h"

// What an allocation of the solver came to.
enum class BandMemory {
    Ok,                // storage allocated
    BadSize,           // n < 1, W < 1, a negative column count, or sizes that overflow
    OverBudget,        // the bytes needed exceed the memory budget: nothing allocated
    AllocationFailed,  // within the budget, but an allocation failed anyway: nothing kept
};

// The message the caller shows for an allocation outcome: 41009 ("Not enough memory available!")
// for OverBudget, 41002 for AllocationFailed (and BadSize, a sizing fault of the caller), 0 for Ok.
int BandMemoryMessage(BandMemory outcome);

// The outcome of a factorisation. A pivot whose magnitude is below 1e-40 (or that is not a finite
// number) is a zero pivot and stops the factorisation at its equation; a pivot below 0 otherwise
// is a negative pivot and the factorisation goes on.
struct BandPivots {
    int zeroPivot = 0;              // equation of the zero pivot that stopped, 0 when none
    std::vector<int> negative;      // equations with a negative pivot, in equation order
    bool Factored() const { return zeroPivot == 0; }
};

// A pivot whose magnitude is below this share of its assembled diagonal counts as zero: in exact
// arithmetic it is zero (a singular K), what is left is rounding.
constexpr double kRelativeZeroPivot = 1e-12;

class CBandSolver {
public:
    // Magnitude below which a pivot counts as zero.
    static constexpr double kZeroPivot = 1e-40;

    CBandSolver() = default;

    // Bytes a solution of n equations, band width W and the given number of load columns needs:
    // the band, the load columns and the solver's work space. 0 for sizes that cannot be held.
    static std::uint64_t SolutionBytes(int n, int w, int loadColumns);

    // Checks SolutionBytes against the platform's memory budget, then allocates the band (cleared)
    // and loadColumns load columns (cleared), each a column of n values. On any outcome but Ok the
    // solver holds nothing.
    BandMemory Allocate(int n, int w, int loadColumns);
    // The same against a budget given by the caller.
    BandMemory Allocate(int n, int w, int loadColumns, std::uint64_t budget);

    int Equations() const { return m_N; }
    int BandWidth() const { return m_W; }
    int LoadColumns() const { return m_LoadColumns; }

    // --- the matrix, before factorisation (indices from 0)
    // Row i of the band: K(i, i + c) at position c, c = 0 … W − 1.
    // Debug builds check i against the equation count.
    double* Row(int i) {
        VX_DEBUG_VERIFY_INDEX(i, m_N);
        return m_Band.data() + static_cast<std::size_t>(i) * m_W;
    }
    const double* Row(int i) const {
        VX_DEBUG_VERIFY_INDEX(i, m_N);
        return m_Band.data() + static_cast<std::size_t>(i) * m_W;
    }
    // Adds v to K(i, j) (= K(j, i)); false, and nothing added, when the entry is outside the
    // matrix or the band, or the band holds a factor.
    bool Add(int i, int j, double v);
    // K(i, j) as stored (0 outside the band); after factorisation the factor's entry instead.
    double Get(int i, int j) const;
    // The whole band array, n·W values, row by row (the layout LAPACK's 'L' band storage uses
    // with a leading dimension of W).
    double* Band() { return m_Band.data(); }
    const double* Band() const { return m_Band.data(); }

    // --- load columns (column l holds n values, l from 0)
    // Debug builds check l against the load-column count.
    double* LoadColumn(int l) {
        VX_DEBUG_VERIFY_INDEX(l, m_LoadColumns);
        return m_Loads.data() + static_cast<std::size_t>(l) * m_N;
    }
    const double* LoadColumn(int l) const {
        VX_DEBUG_VERIFY_INDEX(l, m_LoadColumns);
        return m_Loads.data() + static_cast<std::size_t>(l) * m_N;
    }

    // Factors the band in place. After a zero pivot the band is left partly factored and every
    // solve refuses. A band is factored once: a second call gives the first outcome again.
    const BandPivots& Factor();
    // Empties the band and the load columns and forgets the factor, keeping the sizes, so that
    // the same storage takes a new matrix.
    void Clear();
    // As Clear, then the band takes `band` (n·W values in the layout of Band()): one pass over the
    // band instead of a clearing pass and a copy.
    void Load(const double* band);
    bool IsFactored() const { return m_Factored; }
    // True when the pivot of equation i (from 0) of a whole factor is zero relative to `diagonal`,
    // the assembled diagonal term of that equation (kRelativeZeroPivot).
    bool RelativelyZeroPivot(int i, double diagonal) const {
        return std::fabs(Row(i)[0]) < kRelativeZeroPivot * std::fabs(diagonal);
    }
    const BandPivots& Pivots() const { return m_Pivots; }

    // Solves K·x = b for the held load columns, in place. False when not factored.
    bool SolveLoads();
    // Solves K·x = b in place for `columns` columns of n values, column r at b + r·ld (ld ≥ n).
    // False, and nothing changed, when not factored or the arguments do not fit.
    bool Solve(double* b, int columns, std::size_t ld) const;
    // The same with the right-hand sides b left as they are and the solutions in x (the same
    // layout; x and b either the same array or not overlapping): the bits Solve gives in place,
    // without a copy of b first.
    bool Solve(const double* b, double* x, int columns, std::size_t ld) const;

private:
    void SolveOne(double* x) const;
    void SolveBlock(const double* b, double* x, int columns, std::size_t ld) const;

    int m_N = 0;
    int m_W = 0;
    int m_LoadColumns = 0;
    bool m_Factored = false;    // factored without a zero pivot
    bool m_FactorDone = false;  // the band holds a factor, whole or in part
    BandPivots m_Pivots;
    // Large arrays: the band and the load columns of a large job are tens of megabytes, whose first
    // touch is most of what clearing them would cost.
    vx::CLargeArray m_Band;
    vx::CLargeArray m_Loads;
    // Work space of a block solve: n rows of one block of columns. Mutable because a solve leaves
    // the solver as it was; one solver is never used by two threads at once.
    mutable vx::CLargeArray m_Work;
};

// y = A·x for a symmetric band of n rows of width w in the layout of Band() (row i holds
// A(i, i + c), c = 0 … w − 1), not factored.
void BandMultiply(const double* band, int n, int w, const double* x, double* y);
// The same for `count` vectors at once, x and y n × count row by row (row i holds the count
// vectors' values at equation i): each vector gets the bits BandMultiply gives it, while the band
// is read once for all of them and their sums run side by side, in vector lanes, instead of one
// long chain of dependent additions per vector.
void BandMultiplyRows(const double* band, int n, int w, const double* x, int count, double* y);

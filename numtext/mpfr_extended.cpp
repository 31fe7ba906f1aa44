#include "numtext/mpfr_extended.h"

namespace numtext::detail {

// Narrowing the range is safe because every MPFR number that exists meanwhile already holds an
// 80-bit value.
ExtendedRange::ExtendedRange() : savedMin_(mpfr_get_emin()), savedMax_(mpfr_get_emax()) {
    mpfr_set_emin(kExtendedMinExponent);
    mpfr_set_emax(kExtendedMaxExponent);
}

ExtendedRange::~ExtendedRange() {
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
}

}  // namespace numtext::detail

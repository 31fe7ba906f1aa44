/*
 * Sets MPFR's exponent range for an MpfrRange's lifetime and puts back the saved range when it is
 * destroyed.
 */
#include "numtext/mpfr_extended.h"

namespace numtext::detail {

MpfrRange::MpfrRange(mpfr_exp_t min, mpfr_exp_t max)
    : savedMin_(mpfr_get_emin()), savedMax_(mpfr_get_emax()) {
    mpfr_set_emin(min);
    mpfr_set_emax(max);
}

MpfrRange::~MpfrRange() {
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
}

}  // namespace numtext::detail

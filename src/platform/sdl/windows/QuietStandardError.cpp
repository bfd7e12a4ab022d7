/*
 * Leaves standard error untouched on Windows: creating and destroying the object do nothing.
 */
#include "platform/sdl/QuietStandardError.h"

namespace qw {

QuietStandardError::QuietStandardError() = default;
QuietStandardError::~QuietStandardError() = default;

}  // namespace qw

// Commands whose engine parts are not in yet. Each moves to a file of its own when it lands.
#include "app/cli/commands.h"

namespace skyring::cli {

namespace {
[[maybe_unused]] int NotYet(const char* name) { throw UsageError(std::string("\"") + name + "\" is not available in this build"); }
}  // namespace


}  // namespace skyring::cli

// The programs' version: the project version and, in a build from a git checkout, the commit.
// The build writes its value (cmake/write_version.cmake).
#pragma once

namespace skyring {

extern const char* const ProgramVersion;

}  // namespace skyring

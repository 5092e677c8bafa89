# Run at every build (cmake -P): writes the file that holds the programs' version, the project
# version and, when built from a git checkout, the commit. The file is rewritten only when the
# text changes, so an unchanged tree rebuilds nothing.
#   -DSOURCE_DIR=... -DVERSION=... -DOUTPUT=...
set(text "${VERSION}")
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=10 HEAD
  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(NOT failed AND commit)
  execute_process(COMMAND git -C "${SOURCE_DIR}" diff --quiet HEAD --
    RESULT_VARIABLE changed OUTPUT_QUIET ERROR_QUIET)
  if(changed)
    set(text "${text} (git ${commit}, with local changes)")
  else()
    set(text "${text} (git ${commit})")
  endif()
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "// Written by cmake/write_version.cmake at build time.
#include \"app/version.h\"

const char* const skyring::ProgramVersion = \"${text}\";
" @ONLY)

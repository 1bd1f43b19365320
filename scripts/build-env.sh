# Sourced by run.sh and test.sh from the source root.
#
# One compiler cache for every clone and build folder on this machine:
# paths below the source root are hashed relative to it, and the build
# folder recorded in the debug information is left out of the hash (it only
# names where a build ran). So the release that test.sh builds and the one
# run.sh builds share their objects.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# A miss costs no extra preprocessing: the cache takes the include files
# from the dependency list the compiler writes anyway.
export CCACHE_DEPEND=1

# The release users build: g++ (the default compiler), optimised, in unity
# batches. Arguments: the build folder, then further cmake settings.
configure_release() {
  local dir=$1
  shift
  # A folder set up by another compiler cannot switch: start it afresh.
  if [ -f "$dir/CMakeCache.txt" ] && grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQD_UNITY=ON "$@"
}

# The sanitizers' options for every program of the sanitizer build (sourced).
# use_tls=0: the leak checker of clang 14 crashes reading the dynamic thread-local
# storage that Debian 12's current libcups2 (loaded with Qt's print support) sets up.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:use_tls=0"
export UBSAN_OPTIONS="print_stacktrace=1"

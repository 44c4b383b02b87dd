# The environment of the test programs. Source it from the top of the tree.
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES=qt.webenginecontext.info=false
export QT_FORCE_STDERR_LOGGING=1
# Qt WebEngine frees some of its own objects through a base class of another size.
export ASAN_OPTIONS=new_delete_type_mismatch=0:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/tests/third-party-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

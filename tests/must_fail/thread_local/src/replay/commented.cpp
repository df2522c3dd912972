// A comment may name thread_local objects; only a declaration is refused.
#include "base/per_thread.h"

// The layer above may use the one below.
#include "refdata/ini_store.h"

// The interface texts once reached the window's state from here.
#include "model/window_state.h"

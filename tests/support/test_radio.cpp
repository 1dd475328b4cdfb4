#include "support/test_radio.h"

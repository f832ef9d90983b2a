#include "Classes/Prelude.h"

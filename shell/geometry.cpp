#include "shell/geometry.h"

#include <algorithm>
#include <cmath>



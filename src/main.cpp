// The controller; being built.
#include "main.h"

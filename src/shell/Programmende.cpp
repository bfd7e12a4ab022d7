#include "shell/Programmende.h"

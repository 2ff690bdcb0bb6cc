#include "characters/Heart.h"

Heart* Heart::create() { return engine::createAutoreleased<Heart>(); }

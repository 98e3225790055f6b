#include "settings/ProgramValues.h"

ProgramValues &program()
{
    static ProgramValues values;
    return values;
}

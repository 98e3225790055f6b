/*
 * Gives every caller the same ProgramValues, created on first use.
 */
#include "app/ProgramValues.h"

ProgramValues &program()
{
    static ProgramValues values;
    return values;
}

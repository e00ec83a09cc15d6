#pragma once

#include "data/Page.h"

#include <initializer_list>

// A row from its fields in order (lead, first word, first reading, middle, second word, second
// reading, tail); fields left out are empty.
inline kakitori::Row rowOf(std::initializer_list<const char*> fields)
{
    kakitori::Row row;
    int f = 0;
    for (const char* text : fields)
        row.fields[f++] = QString::fromUtf8(text);
    return row;
}

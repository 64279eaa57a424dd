#pragma once

#include "core/project/TProjektDetails.h"

// Site details that pass the full completeness check: every text "x", every code 0,
// keywords and a positive age.
inline TProjektDetails completeDetails()
{
    using D = TProjektDetails::Field;
    TProjektDetails d;
    for (int i = 0; i < TProjektDetails::FieldCount; ++i) {
        const D f = D(i);
        if (TProjektDetails::isIntegerField(f))
            d.SetInteger(f, 0);
        else
            d.SetText(f, QStringLiteral("x"));
    }
    d.SetAKeywords(QStringLiteral("k"));
    d.SetAge(30);
    return d;
}

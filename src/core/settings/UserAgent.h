#pragma once

#include <QByteArray>

class TRegistryEintraege;

// Who an automatic request says it comes from.
namespace UserAgent {

// "Sendora/<version> (+<home page>)": honest, and tells a site owner where to look.
QByteArray honest();
// The browser string the program always sent; some old services accept nothing else.
QByteArray browser();
// The one the settings choose.
QByteArray of(const TRegistryEintraege& settings);

} // namespace UserAgent

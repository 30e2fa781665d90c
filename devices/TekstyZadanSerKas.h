#pragma once

#include <QString>

class TMConfig;

// What the operator is asked to confirm before a server task is planned or run for the marked devices:
// purposes 7 (automatic goods update), 9 (periodic sales import), 13 (periodic counter import) and 12 (price
// level change), with Polish count forms. Other purposes have no text.
QString PodajOpisZadaniaSerKas(int cel, const TMConfig& kontekst, int liczbaUrzadzen);
QString PodajTytulZadaniaSerKas(int cel, bool planowanie);

#pragma once

#include <QList>
#include <QStringList>
#include <functional>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The print of consent forms: kind 0 a person type's form, 1 new decisions, 2 the decisions on record (the
// versions, event keys and granted consents only then). Printing is offered only while a host program
// installs it; this program installs none.
using TDrukujZgody = std::function<void(TDmQORWDWykazy* wykazy, int rodzaj, const QList<int>& zgody,
                                        const TMacSetOfIntegers& wymagane, const QStringList* wersje,
                                        const QStringList* klucze, const TMacSetOfIntegers* udzielone,
                                        int kontrId, int typOsId)>;
void UstawDrukujZgody(TDrukujZgody druk);
const TDrukujZgody& PodajDrukujZgody();

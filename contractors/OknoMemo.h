#pragma once

#include <QString>
#include <functional>

// The memo window that shows a long text with an accept button; true when the operator accepted. Without a
// registered window nothing is accepted.
using TOknoMemo = std::function<bool(const QString& tytul, const QString& tekst, const QString& przyciskAkceptacji)>;
void ZarejestrujOknoMemo(TOknoMemo okno);
bool PokazTekstWOknieMemo(const QString& tytul, const QString& tekst, const QString& przyciskAkceptacji);

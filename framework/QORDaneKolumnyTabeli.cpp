/*
 * Builds one printable value with a validated name and a trimmed caption, and holds the rule by
 * which field names are compared.
 */
#include "framework/QORDaneKolumnyTabeli.h"

#include "platform/korvel/MField.h"

TQORDaneKolumnyTabeli::TQORDaneKolumnyTabeli(const QString& nazwaPola, const QString& naglowek, int typ,
                                             int wyrownanie, TMField* poleDanych)
    : NazwaPola(TMField::ValidateName(nazwaPola)), Naglowek(naglowek.trimmed()), Typ(typ),
      Wyrownanie(wyrownanie), PoleDanych(poleDanych)
{
    // A caption of blanks alone is empty after the trimming above, so it falls back too.
    if (Naglowek.isEmpty())
        Naglowek = NazwaPola.trimmed();
}

bool TQORDaneKolumnyTabeli::CzyTaSamaNazwa(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

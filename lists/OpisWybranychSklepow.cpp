/*
 * Walks the shop table once in id order and sums up the chosen shops in one result, while a shop
 * outside the choice only clears the flag for all shops.
 */
#include "lists/OpisWybranychSklepow.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

TOpisWybranychSklepow OpiszWybraneSklepy(TQORBazaDanych& baza, const TMacSetOfIntegers& wybrane)
{
    TOpisWybranychSklepow opis;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QStringLiteral("select S.SklepId, S.NrSklepu, K.Nazwa, K.Aktywny\r\n"
                            "from Sklep S, Kontrahent K\r\n"
                            "where S.SklepId = K.KontrId\r\n"
                            "order by S.SklepId\r\n"));
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const int id = q.FieldByName(QStringLiteral("SklepId")).GetAsInteger();
        if (!wybrane.Contains(id)) {
            // With an empty shop table the flag keeps its initial true.
            opis.Wszystkie = false;
            continue;
        }
        opis.Znalezione.Add(id);
        (q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() != 0 ? opis.SaAktywne : opis.SaNieaktywne) =
            true;
        const int nr = q.FieldByName(QStringLiteral("NrSklepu")).GetAsInteger();
        // SklepId below 0 means no shop has been taken yet. With numbers 7, 0, 3 the first shop is
        // taken, 0 is passed over and 3 replaces 7.
        if (opis.SklepId < 0 || (nr > 0 && nr < opis.NrSklepu)) {
            opis.SklepId = id;
            opis.NrSklepu = nr;
            opis.Nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString().trimmed();
        }
    }
    q.Close();
    return opis;
}

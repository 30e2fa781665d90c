/*
 * Works out one money column of the document list from a set of amounts, the column number
 * choosing the formula. The result goes into w and the return value tells whether the number has a
 * formula. For an unknown number w is left untouched, so a caller must check the return value
 * before using it.
 */
#include "lists/KwotyDokumentu.h"

bool PodajKwoteWzoru(int kolumna, const TKwotyDokumentu& k, bool przeceny, Currency& w)
{
    const auto& q = k.Kwoty;
    switch (kolumna) {
    case 101:
        // With Netto 100 and NettoDet 80 this gives 20 when przeceny is set and 100 otherwise.
        // Only columns 101 to 103 look at przeceny.
        w = przeceny ? k.Netto - k.NettoDet : k.Netto;
        return true;
    case 102:
        w = przeceny ? (k.Netto + k.Podatek) - (k.NettoDet + k.PodatekDet) : k.Netto + k.Podatek;
        return true;
    case 103:
        w = przeceny ? k.Podatek - k.PodatekDet : k.Podatek;
        return true;
    case 111:
        w = k.NettoDet;
        return true;
    case 112:
        w = k.NettoDet + k.PodatekDet;
        return true;
    case 113:
        w = k.PodatekDet;
        return true;
    case 121:
        w = k.NettoMag;
        return true;
    case 122:
        w = k.NettoMag + k.PodatekMag;
        return true;
    case 123:
        w = k.PodatekMag;
        return true;
    case 131:
        // Columns 131 and 132 are differences whatever przeceny says.
        w = q[0] - k.Netto;
        return true;
    case 132:
        w = q[2] + q[3] - k.NettoDet - k.PodatekDet;
        return true;
    case 171:
        w = k.DoZaplaty;
        return true;
    case 172:
        w = k.Zaplacono;
        return true;
    case 173:
        w = k.DoZaplaty - k.Zaplacono;
        return true;
    case 174:
        w = k.DoZaplatyVat;
        return true;
    case 175:
        w = k.ZaplaconoVat;
        return true;
    case 176:
        w = k.DoZaplatyVat - k.ZaplaconoVat;
        return true;
    case 181:
        w = k.PoleZaplacono;
        return true;
    case 182:
        w = k.SumaRozliczen;
        return true;
    case 183:
        w = k.PoleZaplacono - k.SumaRozliczen;
        return true;
    case 231:
        w = q[0] + q[1];
        return true;
    case 232:
        w = q[2] + q[3];
        return true;
    case 233:
        w = k.PoleZaplacono - (q[3] + q[4] + q[5] + k.Waluty + q[9] + q[10] + q[11]);
        return true;
    case 234:
        w = k.Waluty;
        return true;
    case 235:
        w = k.Razem - (q[5] + q[6] + q[7] + q[8]);
        return true;
    case 291:
        w = k.Razem;
        return true;
    case 303:
    case 304:
        w = k.RabatKwot;
        return true;
    case 313:
    case 314:
        w = k.DlaMarzySprzedaz - k.DlaMarzyZakup;
        return true;
    default:
        if (kolumna >= 201 && kolumna <= 212) {
            // Columns 201 to 212 map straight onto the twelve amounts: 201 reads q[0] and 212
            // reads q[11]. The range test keeps the index inside the array.
            w = q[size_t(kolumna - 201)];
            return true;
        }
        return false;
    }
}

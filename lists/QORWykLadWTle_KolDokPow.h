#pragma once

#include "documents/TypyDokumentow.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TMacSetOfCoords;
class TMacSetOfIntegers;

// One column of documents related to each row of a document list (ids 51 to 55): the settling invoice, the
// settled deliveries, the corrected invoice and the like, by its kind of relation.
class TQORWykLadWTle_KolDokPow
{
public:
    TQORWykLadWTle_KolDokPow(int idKolumny, const QString& naglowek, int rodzaj);

    // Which link table and column lead to the related documents, which way and whether through the
    // previous document of the row's one; the types ascending.
    void PodajZrodloDokPow(TMacSetOfIntegers& typy, QString& tabela, QString& kolumna, bool& kierunek,
                           bool& przezPoprzedni) const;
    // The text after "from" of the queries below; a shop or document id below 0 refers to the outer row.
    QString ZbudujFrom(bool dlaSklepow, int sklep, int id) const;
    QString PodajWyrazenieDokPow(bool dlaSklepow) const;
    // The comparison goes between the two texts.
    void PodajWarunekDokPow(bool dlaSklepow, QString& poczatek, QString& koniec) const;
    void DodajPolaDokPow(QString& tekst, const QString& aliasNumeru, const QString& aliasLiczby,
                         bool dlaSklepow) const;
    // The (shop, id) pairs of the documents related to one document (shop -1 for own ones); database errors
    // pass on.
    int PodajDokumentyPowiazane(TDmQORWDWykazy& wykazy, TMacSetOfCoords& pary, int sklep, int id) const;

    const int IdKolumny;
    const QString Naglowek;
    const int Rodzaj;
    TQORTypyDokumentow TypyDokPowiazanych;
};

using TQORWykLadWTle_KolumnyDokPow = std::vector<std::unique_ptr<TQORWykLadWTle_KolDokPow>>;

QString ZbudujFromDokPow(bool dlaSklepow, const TMacSetOfIntegers& typy, const QString& tabela,
                         const QString& kolumna, bool kierunek, bool przezPoprzedni, int sklep, int id);
// None once the list holds five columns; a type of 999 is none.
TQORWykLadWTle_KolDokPow* DodajKolumneDokPow(TQORWykLadWTle_KolumnyDokPow& lista, const QString& naglowek,
                                             int rodzaj, std::initializer_list<int> typy);
void WyczyscKolumnyDokPow(TQORWykLadWTle_KolumnyDokPow& lista);
void KopiujKolumnyDokPow(TQORWykLadWTle_KolumnyDokPow& cel, const TQORWykLadWTle_KolumnyDokPow& zrodlo);
TQORWykLadWTle_KolDokPow* PodajElementListyKolumn(const TQORWykLadWTle_KolumnyDokPow& lista, int indeks);
// "DokPow1" to "DokPow5" for 51 to 55, else "".
QString PodajKluczKolumnyDokPow(int idKolumny);
bool PodajIndeksKolumnyDokPow(int idKolumny, int& indeks);
bool PodajIdKolumnyDokPow(int indeks, int& idKolumny);

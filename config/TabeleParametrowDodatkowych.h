#pragma once

#include <QString>
#include <QStringList>

// One parameter that the configuration module creates when it loads its groups rather than taking it from the
// catalogue: the head office's replication choices, the export switch of each document type and the shared
// fields of an article.
struct TParametrDodatkowy {
    QString Nazwa;
    QString Tytul;
    QStringList Lista;
    QString Wartosc;
};

// The source tables of those parameters. Each answers false past its end; a row may carry an empty name, and
// such a row makes no parameter. The modules of contractors, goods and documents read the same tables, so the
// names stored in Konfig are written once.
class TTabeleParametrowDodatkowych
{
public:
    // Contractor data the head office manages for its shops, options 0..68 (group "ReplKth").
    static bool OpcjaReplikacjiKontrahentow(int indeks, TParametrDodatkowy& parametr);
    // Goods field groups the head office manages, 0..47 (group "ReplTow").
    static bool PoleReplikacjiTowarow(int indeks, TParametrDodatkowy& parametr);
    // Fields shared by the goods of one article, 0..39 (group "ArtPola").
    static bool PoleArtykulu(int indeks, TParametrDodatkowy& parametr);
    // The export switch of the document type at an index (group "ReplDok").
    static bool EksportTypuDokumentu(int indeks, TParametrDodatkowy& parametr);
};

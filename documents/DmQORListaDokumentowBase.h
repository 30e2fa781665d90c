#pragma once

#include "framework/DmQORListaElementow.h"

#include <QString>

class TDmQORDokument;

// A list of documents, one row per document: its id, type, options and number. Lists of the documents
// related to one document are given that document before they are loaded.
class TDmQORListaDokumentowBase : public TDmQORListaElementow
{
public:
    TDmQORListaDokumentowBase(QObject* owner, TDmQORWDWykazy* wykazy);

    void UstawDokument(TDmQORDokument* dokument) { Dokument = dokument; }
    // The row's type: 0 or less reads 1, 1000 or more 999.
    int PodajTypDok();

    bool CzyPoleSortowania(const QString&) override { return false; }
    QString PodajRodzaj() override { return QStringLiteral("Dokument"); }
    QString PodajNazwePolaId() override { return QStringLiteral("DokId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    // The related documents are changed through their own records, never removed from here.
    void UsunElement(int) override {}
    void PrzywrocElement(int) override {}

protected:
    // The id whose related documents are listed; -1 lists none.
    int IdDokumentu();
    // The columns every list of documents shows, from Dok aliased D.
    static QString KolumnyDokumentu();

    TDmQORDokument* Dokument = nullptr;
};

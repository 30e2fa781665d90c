#pragma once

#include "framework/DmQorMail.h"

class TDmQORWDWykazy;

// What the mail module asks of the account store, the signatures, the account and message windows and the
// contractors, over the program's configuration module.
class TUslugiPocztyDialogow : public TUslugiPoczty
{
public:
    // The program's configuration module, once it is made (null again before it goes).
    static void UstawWykazy(TDmQORWDWykazy* wykazy);
    static void Zarejestruj();

    int EksportPDFNaEmail() override;
    int EksportEmailOknoWiadomosci() override;
    bool OdczytajKonfiguracjeEmail(TKontoEmail& konto) override;
    bool PokazKonfiguracje() override;
    QString PodajPodpisEmail() override;
    bool PokazWiadomoscEmail(const QString& odbiorcy, const QString& nadawca, const QStringList& zalaczniki,
                             QString& temat, QString& tresc) override;
    bool WybierzKontrahenta(int& id) override;
    void PodajKontrahenta(int id, QString& email, QString& nazwa) override;
    void EdytujKontrahenta(int id) override;

private:
    static TDmQORWDWykazy& Wykazy();
};

#pragma once

#include <QString>

class TDmQORWDWykazy;

// Names of option values of documents, offered by the option filters of the document lists.

// First option of supplier and internal invoices.
QString NazwaRodzajuZakupu(int rodzaj);
// Second option of supplier and internal invoices.
QString NazwaTypuZakupu(int typ);
// Second option of cash payments.
QString NazwaTypuPlatnosci(int typ);
// Payment kind of a fiscal-printer or till document; kind 6 takes the configured name of the additional
// payment form when a configuration module is given.
QString NazwaRodzajuPlatnosciDF(int rodzaj, TDmQORWDWykazy* wykazy);

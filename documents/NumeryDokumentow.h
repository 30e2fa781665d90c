#pragma once

class TDmQORWDWykazy;
class TDmQORNumeryDokumentow;

// The numbering module of the configuration module, made on first use and freed with it.
TDmQORNumeryDokumentow* PodajNumeryDokumentow(TDmQORWDWykazy* wykazy);

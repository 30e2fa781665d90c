/*
 * Forward-declares TLista; the include of config/Wykazy.h sits in Lista.cpp instead.
 */
#pragma once

class TLista;

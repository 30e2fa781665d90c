/*
 * Forward-declares TLista for Lista.cpp and includes no other header.
 */
#pragma once

class TLista;

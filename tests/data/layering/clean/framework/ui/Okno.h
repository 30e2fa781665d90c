/*
 * Forward-declares TOkno without including anything from config or framework.
 */
#pragma once

class TOkno;

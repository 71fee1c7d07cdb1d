/*
 * An empty base type that includes nothing, so feature code can depend on it.
 */
#pragma once

struct Clock {};

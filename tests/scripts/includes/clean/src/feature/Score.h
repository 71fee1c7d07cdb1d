/*
 * An empty feature type that stands alone, with no includes.
 */
#pragma once

struct Score {};

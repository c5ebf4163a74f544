-- Digit sums of positive integers; 0 and negative numbers give 0.

DECLARE EXTERNAL FUNCTION crosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'crosssum' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION crossdiff
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'crossdiff' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION weightcrosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'weightcrosssum' MODULE_NAME 'kavro';

DECLARE EXTERNAL FUNCTION iteratecrosssum
    INTEGER NULL
    RETURNS INTEGER FREE_IT
    ENTRY_POINT 'iteratecrosssum' MODULE_NAME 'kavro';

#pragma once

class AuthCard;
class Shots;

// From the one-time-code form: a refused code, then Back to the password form and a console
// link that the desktop cannot open. Leaves the card on the password form.
void takeCodeAndLinkShots(AuthCard *card, Shots &shots);

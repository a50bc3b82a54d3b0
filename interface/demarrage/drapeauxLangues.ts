// The flags of the language bar, keyed by the flag code of the table of languages:
// 4:3 national flags from the flag-icons set (MIT licence), inlined into the
// interface as data addresses so nothing is fetched when the bar is drawn. Only
// the flags the table uses are imported.

import al from 'flag-icons/flags/4x3/al.svg?inline';
import bg from 'flag-icons/flags/4x3/bg.svg?inline';
import cn from 'flag-icons/flags/4x3/cn.svg?inline';
import cz from 'flag-icons/flags/4x3/cz.svg?inline';
import de from 'flag-icons/flags/4x3/de.svg?inline';
import es from 'flag-icons/flags/4x3/es.svg?inline';
import fr from 'flag-icons/flags/4x3/fr.svg?inline';
import gb from 'flag-icons/flags/4x3/gb.svg?inline';
import gr from 'flag-icons/flags/4x3/gr.svg?inline';
import hr from 'flag-icons/flags/4x3/hr.svg?inline';
import hu from 'flag-icons/flags/4x3/hu.svg?inline';
import inde from 'flag-icons/flags/4x3/in.svg?inline';
import it from 'flag-icons/flags/4x3/it.svg?inline';
import nl from 'flag-icons/flags/4x3/nl.svg?inline';
import pl from 'flag-icons/flags/4x3/pl.svg?inline';
import pt from 'flag-icons/flags/4x3/pt.svg?inline';
import ro from 'flag-icons/flags/4x3/ro.svg?inline';
import ru from 'flag-icons/flags/4x3/ru.svg?inline';
import tr from 'flag-icons/flags/4x3/tr.svg?inline';
import ua from 'flag-icons/flags/4x3/ua.svg?inline';

export const drapeauxLangues: Readonly<Record<string, string>> = {
  fr,
  gb,
  es,
  it,
  pt,
  de,
  nl,
  ua,
  ro,
  tr,
  pl,
  gr,
  ru,
  cz,
  hu,
  hr,
  bg,
  al,
  cn,
  in: inde,
};

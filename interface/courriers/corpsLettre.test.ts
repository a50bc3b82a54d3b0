import { describe, expect, it } from 'vitest';
import {
  estRappelVide,
  htmlColle,
  htmlEditeur,
  htmlLettre,
  htmlSegments,
  insererAvantDernier,
  marqueursStyle as m,
  retirerParagraphes,
  sansMarqueurs,
  segmentsStyles,
  texteDepuisEditeur,
  textePlainColle,
  type LettreImprimee,
} from './corpsLettre';

const { grasDebut: B, grasFin: b, italiqueDebut: I, italiqueFin: i, soulignDebut: U, soulignFin: u } = m;

describe('segments and HTML of a body', () => {
  it.each([
    ['a, bold b, c', `a${B}b${b}c`, 'a<b>b</b>c', ['a', 'b', 'c']],
    ['bold across a line break stays one segment', `${B}un\ndeux${b}`, '<b>un<br>deux</b>', ['un\ndeux']],
    ['underline innermost, bold outermost', `${U}${I}${B}x${b}${i}${u}`, '<b><i><u>x</u></i></b>', ['x']],
    ['an unpaired marker leaves the style on', `a${I}b`, 'a<i>b</i>', ['a', 'b']],
    ['a closing marker alone does nothing', `a${b}b`, 'ab', ['a', 'b']],
    ['text is escaped, the apostrophe kept', `<script>&"'`, "&lt;script&gt;&amp;&quot;'", [`<script>&"'`]],
    ['escaping inside a style', `${B}<i>${b}`, '<b>&lt;i&gt;</b>', ['<i>']],
  ])('%s', (_, corps, html, textes) => {
    expect(htmlSegments(corps, true)).toBe(html);
    expect(segmentsStyles(corps).map((s) => s.texte)).toEqual(textes);
  });

  it('gives the flags of each run', () => {
    expect(segmentsStyles(`a${B}b${U}c${b}d`)).toEqual([
      { texte: 'a', b: false, i: false, u: false },
      { texte: 'b', b: true, i: false, u: false },
      { texte: 'c', b: true, i: false, u: true },
      { texte: 'd', b: false, i: false, u: true },
    ]);
  });

  it('keeps line feeds without break conversion; the editor shows a trailing empty line', () => {
    expect(htmlSegments('a\nb', false)).toBe('a\nb');
    expect(htmlEditeur('a\n')).toBe('a<br><br>');
    expect(sansMarqueurs(`${B}Gras${b} et ${I}penché${i}`)).toBe('Gras et penché');
  });
});

function zone(html: string): HTMLElement {
  const div = document.createElement('div');
  div.innerHTML = html;
  return div;
}

describe('the body rebuilt from the editor', () => {
  it.each([
    ['plain text', 'Bonjour', 'Bonjour'],
    ['bold and italic elements', 'a<b>b<i>c</i></b>d', `a${B}b${I}c${i}${b}d`],
    ['strong, em and u', '<strong>x</strong><em>y</em><u>z</u>', `${B}x${b}${I}y${i}${U}z${u}`],
    [
      'inline styles',
      '<span style="font-weight: 700">x</span><span style="font-style: italic">y</span><span style="text-decoration: underline">z</span>',
      `${B}x${b}${I}y${i}${U}z${u}`,
    ],
    ['a light weight is not bold', '<span style="font-weight: 400">x</span>', 'x'],
    ['line breaks', 'a<br>b<br><br>c', 'a\nb\n\nc'],
    ['a trailing break shown for an empty line is dropped once', 'a<br><br>', 'a\n'],
    ['blocks start new lines', 'a<div>b</div><div>c</div>', 'a\nb\nc'],
    ['a block after a break adds no second line feed', 'a<br><div>b</div>', 'a\nb'],
    ['marker characters typed in the zone are no styles', `a${B}b`, 'ab'],
  ])('%s', (_, html, attendu) => {
    expect(texteDepuisEditeur(zone(html))).toBe(attendu);
  });

  it('round-trips a styled body through the editor HTML', () => {
    const corps = `Madame,\n\nJe ${B}confirme${b} le ${U}rendez-vous${u}.\n\n${I}Merci${i}`;
    expect(texteDepuisEditeur(zone(htmlEditeur(corps)))).toBe(corps);
  });
});

describe('pasted text', () => {
  it('is plain: line ends unified, markers removed, escaped for insertion', () => {
    expect(textePlainColle(`a\r\nb\rc${B}d${b}`)).toBe('a\nb\ncd');
    expect(htmlColle('<b>gras</b>\r\nligne')).toBe('&lt;b&gt;gras&lt;/b&gt;<br>ligne');
    expect(htmlColle(`${B}x`)).toBe('x');
  });
});

describe('empty reminders', () => {
  it.each([
    ['[votre adresse]', true],
    ['  [Votre nom] ', true],
    ['[a] [b]', false],
    ['12 [bis] rue', false],
    ['', false],
    [null, false],
  ])('%j → %s', (v, attendu) => {
    expect(estRappelVide(v)).toBe(attendu);
  });
});

describe('paragraph tools', () => {
  it.each([
    ['a\n\nb\n\nc', 'X', 'a\n\nb\n\nX\n\nc'],
    ['a\n\nb', 'X', 'a\n\nX\n\nb'],
    ['a', 'X', 'a\n\nX'],
    ['', 'X', 'X'],
  ])('insererAvantDernier(%j)', (corps, bloc, attendu) => {
    expect(insererAvantDernier(corps, bloc)).toBe(attendu);
  });

  it('removes every paragraph containing the text, markers ignored', () => {
    const corps = `a\n\n${B}Situation${b} budgétaire 1\n\nb\n\nSituation budgétaire 2`;
    expect(retirerParagraphes(corps, 'Situation budgétaire')).toBe('a\n\nb');
    expect(retirerParagraphes('a\n\nb', 'zz')).toBe('a\n\nb');
  });
});

describe('the printed letter', () => {
  const lettre = (modifs: Partial<LettreImprimee> = {}): LettreImprimee => ({
    entete: {
      expediteur: 'Léa Martin',
      adresse: '12 rue des Lilas',
      telmail: '06 12 · lea@example.fr',
      orgNom: 'CAF du Rhône',
      interlocuteur: '',
      orgAdresse: "[adresse de l'organisme]",
      dateJour: '12 mai 2026',
      ref: 'n° allocataire 7654321',
    },
    objet: 'Attestation',
    corps: `Madame,\n\nCorps ${B}gras${b}.`,
    pj: [],
    ...modifs,
  });
  const produit = { nomCourt: 'Lumesse', domaine: 'lumesse.example' };

  it('escapes the subject, in the title and the subject line', () => {
    const html = htmlLettre(lettre({ objet: 'Tarif <b>2</b> & "autres"' }), produit);
    expect(html).toContain('<title>Tarif &lt;b&gt;2&lt;/b&gt; &amp; &quot;autres&quot;</title>');
    expect(html).toContain('Objet : Tarif &lt;b&gt;2&lt;/b&gt; &amp; &quot;autres&quot;');
    expect(html).not.toContain('<b>2</b>');
  });

  it('prints empty reminders as blank lines, and the body with its styles', () => {
    const html = htmlLettre(lettre({ entete: { ...lettre().entete, expediteur: '[Votre nom]' } }), produit);
    expect(html).not.toContain('[Votre nom]');
    expect(html).toContain('<div class="exp">&nbsp;</div>');
    expect(html).toContain('<div class="signature">&nbsp;</div>');
    expect(html).not.toContain("[adresse de l'organisme]");
    expect(html).toContain('Corps <b>gras</b>.');
    expect(html).toContain('Réf. : n° allocataire 7654321');
    expect(html).toContain('· lumesse.example</div>');
  });

  it('an empty subject titles the page "Courrier"; attachments are escaped and listed', () => {
    const html = htmlLettre(lettre({ objet: ' ', pj: ['RIB', '<avis>'] }), produit);
    expect(html).toContain('<title>Courrier</title>');
    expect(html).toContain('P.J. : RIB · &lt;avis&gt;');
    expect(htmlLettre(lettre(), produit)).not.toContain('P.J.');
  });
});

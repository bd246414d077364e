{ Sets of characters, of a subrange and of an enumeration: in, set constants with ranges,
  + - *, and = <> <= >= between sets. }
program sets;
type
  TColor = (red, orange, yellow, green, blue, violet);
  TColors = set of TColor;
  TDigits = set of 0..9;
const
  letters = ['a'..'z', 'A'..'Z', '_'];
var
  warm, cold, mixed: TColors;
  c: TColor;
  evens, small, both: TDigits;
  i: integer;
  ch: char;
  word: string;
  seen: set of char;
begin
  warm := [red..yellow];
  cold := [green, blue, violet];
  mixed := warm + [blue] - [orange];
  for c := red to violet do
    if c in mixed then
      write(c, ' ');
  writeln;
  writeln(warm * cold = [], ' ', [red] <= warm, ' ', warm >= mixed, ' ', mixed <> warm);
  evens := [];
  for i := 0 to 9 do
    if not odd(i) then
      evens := evens + [i];
  small := [0..4];
  both := evens * small;
  for i := 0 to 9 do
    if i in both then
      write(i);
  writeln;
  word := 'Hello, big_World 42';
  seen := [];
  for i := 1 to length(word) do
  begin
    ch := word[i];
    if ch in letters then
      seen := seen + [upcase(ch)]
    else if ch in ['0'..'9'] then
      write('digit ', ch, ' ');
  end;
  writeln;
  for ch := 'A' to 'Z' do
    if ch in seen then
      write(ch);
  writeln;
end.

{ Subrange types and variables: values within their range, an array indexed by a subrange
  type, a for loop over a subrange counter, a character subrange. }
program types_subrange;
type
  TDay = 1..7;
  TMark = 2..5;
  TWeek = array[TDay] of TMark;
  TLetter = 'a'..'z';
var
  d: TDay;
  w: TWeek;
  hours: 0..24;
  c: TLetter;
  total: integer;
begin
  for d := 1 to 7 do
    w[d] := 2 + d mod 4;
  total := 0;
  for d := 7 downto 1 do
  begin
    write(w[d], ' ');
    total := total + w[d];
  end;
  writeln;
  writeln('total ', total);
  hours := 24;
  dec(hours, 10);
  writeln(hours);
  c := 'q';
  inc(c);
  writeln(c, ' ', ord(c));
  d := 3;
  d := d + 4;
  writeln(d);
end.

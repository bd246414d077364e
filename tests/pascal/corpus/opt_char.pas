{ optional: char variables and arrays, constants 'a' and #n, ord, chr, succ, pred, upcase,
  for and case over characters, widths. }
program opt_char;
const star = '*';
  bell = #65;
var c, d: char;
  w: array[1..5] of char;
  i: integer;
begin
  c := 'a';
  d := upcase(c);
  writeln(c, d, star, bell, ord(c), ' ', chr(ord(c) + 1), succ(c), pred(d));
  for c := 'c' downto 'a' do write(c);
  writeln(' ', c);
  for i := 1 to 5 do w[i] := chr(ord('0') + i * 2);
  for i := 5 downto 1 do write(w[i]:2);
  writeln;
  for c := 'x' to 'z' do
    case c of
      'x': writeln('ex');
      'y', 'z': writeln('why or zed ', c:3);
    end;
  if (c > 'a') and (w[1] < w[2]) then writeln('ordered ', c = 'z', ' ', 'q' <> 'Q');
  writeln(upcase('5'), ord(#0), ord(' '), '|', #9, '|', chr(66));
  i := 300;
  c := chr(i - 44);
end.

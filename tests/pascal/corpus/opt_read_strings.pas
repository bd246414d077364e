{ optional: reading strings (the rest of the line; a long line cut to 255), eof and eoln, and a two-dimensional array with an index outside its second dimension. }
program opt_read_strings;
var s, t: string;
  n, i: integer;
  m: array[1..3, 0..2] of integer;
begin
  readln(s);
  writeln('[', s, '] ', length(s));
  read(n);
  readln(t);
  writeln(n, '[', t, ']');
  read(s);
  read(t);
  writeln('[', s, '][', t, ']');
  readln;
  readln(s);
  writeln(length(s));
  while not eof do
  begin
    readln(s);
    writeln('<', s, '>', eoln);
  end;
  readln(s);
  writeln('[', s, ']');
  for i := 1 to 3 do
    for n := 0 to 2 do
      m[i, n] := i * 10 + n;
  writeln(m[3, 2], ' ', m[2][1]);
  i := 4;
  writeln(m[i - 1, i - 2]);
  writeln(m[1, i]);
end.

{ optional: reading until the end of the input with eof. }
program opt_eof;
var x, s, n: integer;
begin
  s := 0; n := 0;
  while not eof do
  begin
    readln(x);
    s := s + x;
    n := n + 1
  end;
  writeln(n, ' numbers, sum ', s);
end.

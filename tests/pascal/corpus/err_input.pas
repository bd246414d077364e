{ A non-number typed for readln: runtime error 106. }
program err_input;
var n, s: integer;
begin
  s := 0;
  repeat
    readln(n);
    s := s + n;
    writeln('sum ', s)
  until n = 0;
end.
